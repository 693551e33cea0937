/*
 * Reads a map resource set from JSON and puts its textures and colours on shared materials.
 * Deserialize splits the fields in two: plain names go through the settings reader, while asset
 * references are resolved by the helpers here, which throw an AssetError naming the asset and
 * field when a value has the wrong shape or kind. ApplyMaterialConfigs later walks the entries
 * that Deserialize stored.
 */
#include "game/services/map/MapResourceSet.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "game/data/settings/SettingFields.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ObjectTemplate.h"

namespace game::Setting {

namespace {

// Builds messages such as: path: field "materialConfigs[0].material": expected an asset path or
// null. Being noreturn, it lets callers go on as if the check had passed.
[[noreturn]] void Fail(const std::string& assetPath, const std::string& field, const std::string& what) {
    throw platform::AssetError(assetPath + ": field \"" + field + "\": " + what);
}

// An asset reference of class T: null for none, else the store's one object for the path.
template <class T>
std::shared_ptr<T> Reference(const nlohmann::json& j, const std::string& assetPath, const std::string& field) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) Fail(assetPath, field, "expected an asset path or null");
    const std::string path = j.get<std::string>();
    if (path.empty()) return nullptr;
    std::shared_ptr<T> asset;
    if constexpr (std::is_same_v<T, platform::Texture2D>)
        asset = platform::Texture2D::Get(path);  // materials share textures by path, not through the store
    else
        asset = std::dynamic_pointer_cast<T>(platform::AssetStore::LoadDependency(path));
    // The cast yields null when the loaded asset is of another class, so a wrong path stops the
    // load here instead of passing for "no asset".
    if (!asset) Fail(assetPath, field, "\"" + path + "\" is not of the expected kind");
    return asset;
}

// An absent field counts as null, so leaving a reference out and writing null mean the same.
template <class T>
std::shared_ptr<T> Reference(const nlohmann::json& fields, const char* name, const std::string& assetPath) {
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : Reference<T>(*it, assetPath, name);
}

platform::Color ReadColor(const nlohmann::json& j, const std::string& assetPath, const std::string& field) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) Fail(assetPath, field, "expected [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so [0.2, 0.4, 0.6] gives an opaque colour and a fourth number overrides
    // it.
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) Fail(assetPath, field, "expected numbers");
        c[i] = j[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace

// Const because the set itself stays as it is; the materials it points to are what change.
void MapResourceSet::ApplyMaterialConfigs() const {
    for (const MaterialConfig& config : materialConfigs) {
        if (!config.material) continue;
        // Set even when the entry has no base map, unlike the normal map below, which is left as
        // it is when none is given.
        config.material->SetTexture("_BaseMap", config.baseMapTexture);
        if (config.normalMapTexture) config.material->SetTexture("_BumpMap", config.normalMapTexture);
        config.material->SetColor("_BaseColor", config.baseColor);
    }
}

void MapResourceSet::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    // The names through the settings reader (which warns about misspelt fields); references resolved here.
    nlohmann::json plain = fields;
    // These must leave the copy, or the reader would warn about them as fields it does not know. A
    // new reference field has to be added to this list as well as resolved below.
    for (const char* reference :
         {"flagSprite", "materialConfigs", "touchGroundFxPrefab", "wheelDustFxPrefab", "nitrogenFxPrefab"})
        plain.erase(reference);
    SettingFields f(plain, assetPath);
    f.Read("mapName", mapName);
    f.Read("raceName", raceName);
    f.Finish();

    // Resolved from the untouched fields, since the copy no longer has the references. An absent
    // one resets its member to null.
    flagSprite = Reference<platform::Sprite>(fields, "flagSprite", assetPath);
    touchGroundFxPrefab = Reference<platform::ObjectTemplate>(fields, "touchGroundFxPrefab", assetPath);
    wheelDustFxPrefab = Reference<platform::ObjectTemplate>(fields, "wheelDustFxPrefab", assetPath);
    nitrogenFxPrefab = Reference<platform::ObjectTemplate>(fields, "nitrogenFxPrefab", assetPath);

    // Cleared before the early return, so reading again neither appends to old entries nor keeps
    // them when the list is gone.
    materialConfigs.clear();
    auto list = fields.find("materialConfigs");
    if (list == fields.end()) return;
    if (!list->is_array()) Fail(assetPath, "materialConfigs", "expected an array of objects");
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The index goes into the field name, so an error in the second entry points at
        // materialConfigs[1].
        const std::string field = "materialConfigs[" + std::to_string(i) + "]";
        const nlohmann::json& e = (*list)[i];
        if (!e.is_object()) Fail(assetPath, field, "expected an object");
        // Unlike a misspelt top-level field, which only warns, an unknown key inside an entry
        // fails the load.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "material" && it.key() != "baseMapTexture" && it.key() != "baseColor" &&
                it.key() != "normalMapTexture")
                Fail(assetPath, field + "." + it.key(), "unknown field");
        // Starts from the defaults: no baseColor key leaves white. A null there is an error,
        // because a colour must be an array, while a null reference is accepted.
        MaterialConfig config;
        if (auto m = e.find("material"); m != e.end())
            config.material = Reference<platform::Material>(*m, assetPath, field + ".material");
        if (auto t = e.find("baseMapTexture"); t != e.end())
            config.baseMapTexture = Reference<platform::Texture2D>(*t, assetPath, field + ".baseMapTexture");
        if (auto c = e.find("baseColor"); c != e.end())
            config.baseColor = ReadColor(*c, assetPath, field + ".baseColor");
        if (auto n = e.find("normalMapTexture"); n != e.end())
            config.normalMapTexture = Reference<platform::Texture2D>(*n, assetPath, field + ".normalMapTexture");
        materialConfigs.push_back(std::move(config));
    }
}

}  // namespace game::Setting
