/*
 * Builds asset paths by joining a fixed folder, the caller's relative path and usually an
 * extension. Nothing checks the input or whether the asset exists.
 */
#pragma once

#include <string>

namespace game {

// Asset path rules: plain concatenations under "Assets/Game/".
class AssetPathUtility {
public:
    static constexpr const char* SceneExtension = ".scene";
    static constexpr const char* TemplateExtension = ".prefab";
    static constexpr const char* SpriteAtlasExtension = ".spriteatlas";

    static std::string GetSceneAssetPath(const std::string& relativePath) {
        return "Assets/Game/Scene/" + relativePath + SceneExtension;
    }
    // "Car/Red" becomes "Assets/Game/Entity/Car/Red.prefab", so the caller passes neither the
    // folder nor the extension.
    static std::string GetEntityAssetPath(const std::string& relativePath) {
        std::string path;
        GetEntityAssetPath(relativePath, path);
        return path;
    }
    // The same into a kept buffer (entity shows allocate nothing once it has grown).
    static void GetEntityAssetPath(const std::string& relativePath, std::string& out) {
        // assign replaces the old text but normally keeps the buffer. It runs before relativePath
        // is read, so out must not be the same string as relativePath.
        out.assign("Assets/Game/Entity/").append(relativePath).append(TemplateExtension);
    }
    static std::string GetFormAssetPath(const std::string& relativePath) {
        return "Assets/Game/UI/Form/" + relativePath + TemplateExtension;
    }
    // No extension is added here, so the relative path must bring its own.
    static std::string GetCommonAssetPath(const std::string& relativePath) { return "Assets/Game/" + relativePath; }
    static std::string GetSpriteAtlasPath(const std::string& relativePath) {
        return "Assets/Game/UI/Sprites/" + relativePath + SpriteAtlasExtension;
    }
    static std::string GetSpritePath(const std::string& relativePath) {
        return "Assets/Game/UI/Sprites/" + relativePath + ".png";
    }
    static std::string GetSoundPath(const std::string& relativePath) {
        return "Assets/Game/Sound/" + relativePath + ".mp3";
    }
};

}  // namespace game
