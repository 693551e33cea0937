#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Component.h"

namespace platform {

// The component classes that templates and scenes may name, by type name. Each subsystem registers its classes
// in a registration function called at start-up (self-registering statics would be dropped from a static
// library):
//
//   platform::ComponentRegistry::Register<WheelCollider>("WheelCollider");
//
// A class's serialized fields come from its static Describe (see FieldSet). Registering the same class under
// the same name again is harmless; another class under a taken name is an error.
class ComponentRegistry {
public:
    struct Type {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
        std::function<bool(const Component*)> isInstance;
        // Copies the serialized fields of one instance onto another (see ObjectCloner).
        std::function<void(Component&, const Component&, const CloneMap&)> copy;
    };

    template <class T>
    static void Register(const std::string& typeName) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(Type{typeName, std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); },
                 [](Component& c, const nlohmann::json& fields, FieldReader& r) {
                     FieldSet<T>::Instance().Read(static_cast<T&>(c), fields, r);
                 },
                 [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; },
                 [](Component& dst, const Component& src, const CloneMap& map) {
                     FieldSet<T>::Instance().Copy(static_cast<T&>(dst), static_cast<const T&>(src), map);
                 }});
    }

    // The registered type of that name, or null.
    static const Type* Find(const std::string& typeName);
    // The registered name of a component's exact class, or null.
    static const Type* FindExact(const Component* component);

private:
    static void Add(Type type);
};

}  // namespace platform
