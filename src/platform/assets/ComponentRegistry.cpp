/*
 * Keeps one process-wide table of component classes, looked up by registered name when files are
 * read and by exact class when objects are copied. Add fills both indexes together, so a class
 * must be registered before either lookup can find it.
 */
#include "platform/assets/ComponentRegistry.h"

#include <stdexcept>
#include <unordered_map>

namespace platform {

namespace {
struct Types {
    std::unordered_map<std::string, std::unique_ptr<ComponentRegistry::Type>> byName;
    std::unordered_map<std::type_index, const ComponentRegistry::Type*> byClass;
};
Types& All() {
    static Types types;
    return types;
}
}  // namespace

void ComponentRegistry::Add(Type type) {
    Types& all = All();
    if (auto it = all.byName.find(type.name); it != all.byName.end()) {
        if (it->second->type == type.type) return;
        throw std::logic_error("component type name \"" + type.name + "\" is registered for another class");
    }
    auto owned = std::make_unique<Type>(std::move(type));
    // Borrows the pointer before the move below empties `owned`. A class added under a second name
    // keeps its first entry here, since emplace does not overwrite.
    all.byClass.emplace(owned->type, owned.get());
    all.byName.emplace(owned->name, std::move(owned));
}

const ComponentRegistry::Type* ComponentRegistry::Find(const std::string& typeName) {
    auto it = All().byName.find(typeName);
    return it == All().byName.end() ? nullptr : it->second.get();
}

const ComponentRegistry::Type* ComponentRegistry::FindExact(const Component* component) {
    if (!component) return nullptr;
    auto it = All().byClass.find(std::type_index(typeid(*component)));
    return it == All().byClass.end() ? nullptr : it->second;
}

}  // namespace platform
