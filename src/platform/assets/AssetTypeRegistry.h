#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/assets/ScriptableObject.h"

namespace platform {

// Maps the "type" name written in a data asset to the class that reads it.
class AssetTypeRegistry {
public:
    using Factory = std::function<std::shared_ptr<ScriptableObject>()>;

    static void Register(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }
    static bool Contains(const std::string& typeName) { return Factories().count(typeName) != 0; }
    static std::shared_ptr<ScriptableObject> Create(const std::string& typeName) {
        auto it = Factories().find(typeName);
        if (it == Factories().end()) throw std::runtime_error("unknown asset type \"" + typeName + "\"");
        return it->second();
    }

private:
    static std::unordered_map<std::string, Factory>& Factories() {
        static std::unordered_map<std::string, Factory> factories;
        return factories;
    }
};

// Types are registered explicitly at start-up (self-registering statics would be dropped by the linker from a
// static library): the game lists its types in one registration function.
template <typename T>
void RegisterAssetType(const std::string& typeName) {
    AssetTypeRegistry::Register(typeName, [] { return std::make_shared<T>(); });
}

}  // namespace platform
