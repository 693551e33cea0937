#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Texture.h"

namespace platform {

// A shader with its property values. Loaded from ".mat" data assets, one shared object per path, so that every
// renderer naming the path sees a change at once; `Renderer::material()` makes a per-renderer copy instead.
//
//   {"type": "Material", "fields": {"shader": "Game/Road", "color": [1, 1, 1, 1], "mainTexture": "Assets/...png",
//    "floats": {"_Glossiness": 0.5}, "ints": {}, "vectors": {"_Tiling": [1, 1, 0, 0]},
//    "colors": {"_BaseColor": [1, 1, 1, 1]}, "textures": {"_BaseMap": "Assets/...png"}, "keywords": ["_DEFORM_ON"],
//    "renderQueue": 2000}}
class Material final : public ScriptableObject {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
    // A copy of every property; named like the source with " (Instance)" as the engine does.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;
    ~Material() override {
        if (activePass == this) activePass = nullptr;
    }

    void Deserialize(const nlohmann::json& fields, const std::string& assetPath) override;

    const std::string& Shader() const { return shader; }
    void SetShader(std::string name) { shader = std::move(name); }
    int renderQueue = -1;  // -1: the shader's own queue
    int passCount = 1;     // passes of the shader, as the asset declares them

    // Selects a pass for immediate drawing (Graphics::DrawMeshNow); false when the shader has no such pass.
    bool SetPass(int pass) const {
        if (pass < 0 || pass >= passCount) return false;
        activePass = this;
        return true;
    }
    // The material of the last pass selected, for the immediate draws that follow it (may be gone since).
    static const Material* ActivePass() { return activePass; }

    // "_Color" and "_MainTex", the main properties.
    Color color() const { return GetColor(kColor); }
    void SetColorMain(Color c) { SetColor(kColor, c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTex, std::move(t)); }

    bool HasProperty(const std::string& name) const { return HasProperty(ID(name)); }
    bool HasProperty(int id) const;

    void SetFloat(const std::string& name, float v) { SetFloat(ID(name), v); }
    void SetFloat(int id, float v) { floats[id] = v; }
    float GetFloat(const std::string& name) const { return GetFloat(ID(name)); }
    float GetFloat(int id) const;
    void SetInt(const std::string& name, int v) { SetInt(ID(name), v); }
    void SetInt(int id, int v) { ints[id] = v; }
    int GetInt(const std::string& name) const { return GetInt(ID(name)); }
    int GetInt(int id) const;
    void SetVector(const std::string& name, Vector4 v) { SetVector(ID(name), v); }
    void SetVector(int id, Vector4 v) { vectors[id] = v; }
    Vector4 GetVector(const std::string& name) const { return GetVector(ID(name)); }
    Vector4 GetVector(int id) const;
    void SetColor(const std::string& name, Color c) { SetColor(ID(name), c); }
    void SetColor(int id, Color c) { colors[id] = c; }
    Color GetColor(const std::string& name) const { return GetColor(ID(name)); }
    Color GetColor(int id) const;
    // A null texture clears the slot to the shader's default.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { SetTexture(ID(name), std::move(t)); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { textures[id] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return GetTexture(ID(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const;

    // Where a texture slot's image starts (its offset in texture coordinates); (0, 0) unless set.
    void SetTextureOffset(const std::string& name, Vector2 offset) { SetTextureOffset(ID(name), offset); }
    void SetTextureOffset(int id, Vector2 offset) { textureOffsets[id] = offset; }
    Vector2 GetTextureOffset(const std::string& name) const { return GetTextureOffset(ID(name)); }
    Vector2 GetTextureOffset(int id) const {
        auto it = textureOffsets.find(id);
        return it != textureOffsets.end() ? it->second : Vector2();
    }

    void SetMatrix(const std::string& name, const Matrix4x4& v) { SetMatrix(ID(name), v); }
    void SetMatrix(int id, const Matrix4x4& v) { matrices[id] = v; }
    Matrix4x4 GetMatrix(const std::string& name) const { return GetMatrix(ID(name)); }
    Matrix4x4 GetMatrix(int id) const;

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return keywords; }

    void CopyPropertiesFromMaterial(const Material& other);

private:
    static inline const Material* activePass = nullptr;
    static int ID(const std::string& name);
    static const int kColor;
    static const int kMainTex;

    std::string shader;
    std::unordered_map<int, float> floats;
    std::unordered_map<int, int> ints;
    std::unordered_map<int, Vector4> vectors;
    std::unordered_map<int, Color> colors;
    std::unordered_map<int, std::shared_ptr<Texture>> textures;
    std::unordered_map<int, Matrix4x4> matrices;
    std::unordered_map<int, Vector2> textureOffsets;
    std::vector<std::string> keywords;
};

}  // namespace platform
