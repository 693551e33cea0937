/*
 * Turns the sound set's JSON fields into a list of shared entries and a map from id to entry, so
 * that a sound is found with one hash lookup. Deserialize empties both, reads the list, loads each
 * entry's clip and builds the map last, from the finished list. The map holds plain pointers,
 * which stay valid because the list owns the entries.
 */
#include "game/services/sound/SoundResourceSet.h"

#include <nlohmann/json.hpp>

#include "game/core/utility/ArgumentException.h"
#include "game/data/settings/SettingFields.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Debug.h"

namespace game {

namespace {

std::shared_ptr<platform::AudioClip> LoadClip(const std::string& path, const std::string& assetPath,
                                              const std::string& field) {
    // An entry may leave its clip out and then gets a null one; a path that names another kind of
    // asset throws.
    if (path.empty()) return nullptr;
    auto clip = std::dynamic_pointer_cast<platform::AudioClip>(platform::AssetStore::LoadDependency(path));
    if (!clip) throw platform::AssetError(assetPath + ": " + field + ": \"" + path + "\" is not an audio clip");
    return clip;
}

}  // namespace

const SoundProperty* SoundResourceSet::GetAudio(int id) const {
    auto it = soundPropertyMap.find(id);
    return it != soundPropertyMap.end() ? it->second : nullptr;
}

void SoundResourceSet::Deserialize(const nlohmann::json& fields, const std::string& assetPath) {
    soundProperties.clear();
    soundPropertyMap.clear();
    nlohmann::json others = fields;
    // The list is read on its own below, so it leaves the copy before the remaining fields are
    // checked.
    others.erase("soundProperties");
    Setting::SettingFields(others, assetPath).Finish();  // warns about misspelt fields
    if (auto it = fields.find("soundProperties"); it != fields.end()) {
        if (!it->is_array()) throw platform::AssetError(assetPath + ": \"soundProperties\" must be an array");
        // A null element is an entry whose reference was lost; keep it in place so the walk below sees it.
        nlohmann::json present = nlohmann::json::array();
        std::vector<bool> isNull;
        for (const auto& e : *it) {
            isNull.push_back(e.is_null());
            // An empty object holds the null's place, so indices stay aligned: for [a, null, b],
            // read[1] is a default entry that isNull[1] turns back into null below.
            present.push_back(e.is_null() ? nlohmann::json::object() : e);
        }
        nlohmann::json wrapped = {{"soundProperties", present}};
        Setting::SettingFields list(wrapped, assetPath);
        std::vector<SoundProperty> read;
        std::vector<std::string> clipPaths;
        list.ReadObjectList("soundProperties", read, [&](Setting::SettingFields& e, SoundProperty& p) {
            std::string clipPath;
            e.Read("index", p.index);
            e.ReadAssetPath("clip", clipPath);
            e.Read("volume", p.volume);
            e.Read("fadeInTime", p.fadeInTime);
            e.Read("fadeOutTime", p.fadeOutTime);
            e.Read("canDuplicate", p.canDuplicate);
            e.Read("isLoop", p.isLoop);
            // Pushed even when empty, so that clipPaths[i] belongs to read[i].
            clipPaths.push_back(std::move(clipPath));
        });
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (isNull[i]) {
                soundProperties.push_back(nullptr);
                continue;
            }
            auto p = std::make_shared<SoundProperty>(read[i]);
            p->clip = LoadClip(clipPaths[i], assetPath, "soundProperties[" + std::to_string(i) + "].clip");
            soundProperties.push_back(std::move(p));
        }
    }

    for (const auto& p : soundProperties) {
        if (!p) {
            platform::Debug::LogError("有音效配置丢失了引用");
            // With ids 3, null, 5 only 3 is registered: GetAudio(5) returns null although that
            // entry is in the list.
            break;
        }
        if (!soundPropertyMap.emplace(p->index, p.get()).second)
            throw ArgumentException("An item with the same key has already been added. Key: " +
                                    std::to_string(p->index));
    }
}

}  // namespace game
