/*
 * Stores a material's shader name, pass settings, keywords and properties, and fills them from
 * JSON. Properties live in a separate map per type, keyed by integer ids that Shader hands out for
 * names. Getters look in the map of their own type first, and some then try a related one before
 * using a default. Deserialize checks types as it reads and reports problems through Fail, which
 * throws an AssetError naming the asset and field.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace platform {

// Resolved once, so the color and mainTexture fields need no name lookup.
const int Material::kColor = Shader::PropertyToID("_Color");
const int Material::kMainTex = Shader::PropertyToID("_MainTex");

int Material::ID(const std::string& name) {
    return Shader::PropertyToID(name);
}

// The base is default-constructed, not copied; the name and the properties are then carried over
// by hand. A copy of "Road" is named "Road (Instance)", and a copy of that gets the suffix again.
Material::Material(const Material& source) : ScriptableObject() {
    SetName(source.Name() + " (Instance)");
    CopyPropertiesFromMaterial(source);
}

// Replaces rather than merges: a property the other material lacks is gone afterwards. A new kind
// of property must be added here too, or copies will lose it.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    shader = other.shader;
    renderQueue = other.renderQueue;
    passCount = other.passCount;
    floats = other.floats;
    ints = other.ints;
    vectors = other.vectors;
    colors = other.colors;
    textures = other.textures;
    matrices = other.matrices;
    textureOffsets = other.textureOffsets;
    keywords = other.keywords;
}

// Asks whether an entry exists, not what it holds, so a stored null texture counts. Keywords and
// texture offsets don't.
bool Material::HasProperty(int id) const {
    return floats.count(id) || ints.count(id) || vectors.count(id) || colors.count(id) || textures.count(id) ||
           matrices.count(id);
}

// A value stored as an int is readable as a float. If the id is in both maps, the float wins; if
// in neither, the result is 0.
float Material::GetFloat(int id) const {
    auto it = floats.find(id);
    if (it != floats.end()) return it->second;
    auto i = ints.find(id);
    return i != ints.end() ? static_cast<float>(i->second) : 0.0f;
}

int Material::GetInt(int id) const {
    auto it = ints.find(id);
    if (it != ints.end()) return it->second;
    auto f = floats.find(id);
    // The cast truncates toward zero: 2.9 reads as 2 and -2.9 as -2.
    return f != floats.end() ? static_cast<int>(f->second) : 0;
}

Vector4 Material::GetVector(int id) const {
    auto it = vectors.find(id);
    if (it != vectors.end()) return it->second;
    auto c = colors.find(id);
    // Colors double as vectors, with r, g, b, a read as x, y, z, w.
    return c != colors.end() ? Vector4(c->second.r, c->second.g, c->second.b, c->second.a) : Vector4();
}

Color Material::GetColor(int id) const {
    auto it = colors.find(id);
    if (it != colors.end()) return it->second;
    auto v = vectors.find(id);
    // Unlike the numeric getters, a missing color is white rather than zero.
    return v != vectors.end() ? Color(v->second.x, v->second.y, v->second.z, v->second.w) : Color::white();
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto it = textures.find(id);
    return it != textures.end() ? it->second : nullptr;
}

Matrix4x4 Material::GetMatrix(int id) const {
    auto it = matrices.find(id);
    return it != matrices.end() ? it->second : Matrix4x4::identity();
}

void Material::EnableKeyword(const std::string& keyword) {
    // Keeps the list free of duplicates.
    if (!IsKeywordEnabled(keyword)) keywords.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    keywords.erase(std::remove(keywords.begin(), keywords.end(), keyword), keywords.end());
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

namespace {

[[noreturn]] void Fail(const std::string& assetPath, const std::string& field, const std::string& what) {
    throw AssetError(assetPath + ": field \"" + field + "\": " + what);
}

// Both bounds are inclusive, and one element that isn't a number rejects the whole array.
std::vector<float> Numbers(const nlohmann::json& j, std::size_t minimum, std::size_t maximum, const std::string& path,
                           const std::string& field) {
    if (!j.is_array() || j.size() < minimum || j.size() > maximum)
        Fail(path, field,
             "expected an array of " + std::to_string(minimum) + " to " + std::to_string(maximum) + " numbers");
    std::vector<float> out;
    for (const auto& v : j) {
        if (!v.is_number()) Fail(path, field, "expected numbers");
        out.push_back(v.get<float>());
    }
    return out;
}

Color ReadColor(const nlohmann::json& j, const std::string& path, const std::string& field) {
    std::vector<float> v = Numbers(j, 3, 4, path, field);
    // Alpha is optional and defaults to opaque: [1, 0, 0] gives (1, 0, 0, 1).
    return Color(v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f);
}

// A JSON null is a valid way to say no texture; a path that doesn't yield one is an error.
std::shared_ptr<Texture> ReadTexture(const nlohmann::json& j, const std::string& path, const std::string& field) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) Fail(path, field, "expected a texture path or null");
    const std::string texturePath = j.get<std::string>();
    std::shared_ptr<Texture> texture;
    try {
        // PNG paths go straight to Texture2D, others through the asset store. The cast gives null
        // for an asset of another type, which is caught after the try block.
        texture = texturePath.ends_with(".png")
                      ? Texture2D::Get(texturePath)
                      : std::dynamic_pointer_cast<Texture>(AssetStore::LoadDependency(texturePath));
    } catch (const AssetError& e) {
        // Rethrown with this material's path and field in front, so the message shows who asked
        // for the texture.
        Fail(path, field, e.what());
    }
    if (!texture) Fail(path, field, "\"" + j.get<std::string>() + "\" is not a texture");
    return texture;
}

// Passes the callback a dotted field name such as "floats._Glow", so an error points at the exact
// entry and not just its group.
template <class Fn>
void ForEachIn(const nlohmann::json& j, const std::string& path, const std::string& field, Fn&& fn) {
    if (!j.is_object()) Fail(path, field, "expected an object of named properties");
    for (auto it = j.begin(); it != j.end(); ++it)
        fn(it.key(), it.value(), field + "." + it.key());
}

}  // namespace

// Fields not mentioned keep their values. The first bad one throws, with those before it already
// applied. nlohmann::json iterates keys in sorted order by default, so a "_Color" entry under
// "colors" is set after the top-level "color".
void Material::Deserialize(const nlohmann::json& fields, const std::string& path) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "shader") {
            if (!v.is_string()) Fail(path, key, "expected a string");
            shader = v.get<std::string>();
        } else if (key == "renderQueue") {
            if (!v.is_number_integer()) Fail(path, key, "expected a whole number");
            renderQueue = v.get<int>();
        } else if (key == "passCount") {
            // The type test must come first, since get<int>() throws its own exception on a string
            // and the asset path would be missing from it.
            if (!v.is_number_integer() || v.get<int>() < 0) Fail(path, key, "expected a whole number of passes");
            passCount = v.get<int>();
        } else if (key == "color") {
            SetColor(kColor, ReadColor(v, path, key));
        } else if (key == "mainTexture") {
            SetTexture(kMainTex, ReadTexture(v, path, key));
        } else if (key == "floats") {
            ForEachIn(v, path, key, [&](const std::string& name, const nlohmann::json& x, const std::string& f) {
                if (!x.is_number()) Fail(path, f, "expected a number");
                SetFloat(name, x.get<float>());
            });
        } else if (key == "ints") {
            ForEachIn(v, path, key, [&](const std::string& name, const nlohmann::json& x, const std::string& f) {
                if (!x.is_number_integer()) Fail(path, f, "expected a whole number");
                SetInt(name, x.get<int>());
            });
        } else if (key == "vectors") {
            ForEachIn(v, path, key, [&](const std::string& name, const nlohmann::json& x, const std::string& f) {
                std::vector<float> n = Numbers(x, 2, 4, path, f);
                // Short vectors are padded with zeros: [1, 2] becomes (1, 2, 0, 0).
                n.resize(4, 0.0f);
                SetVector(name, Vector4(n[0], n[1], n[2], n[3]));
            });
        } else if (key == "colors") {
            ForEachIn(v, path, key, [&](const std::string& name, const nlohmann::json& x, const std::string& f) {
                SetColor(name, ReadColor(x, path, f));
            });
        } else if (key == "textures") {
            ForEachIn(v, path, key, [&](const std::string& name, const nlohmann::json& x, const std::string& f) {
                SetTexture(name, ReadTexture(x, path, f));
            });
        } else if (key == "keywords") {
            if (!v.is_array()) Fail(path, key, "expected an array of strings");
            for (const auto& k : v) {
                if (!k.is_string()) Fail(path, key, "expected an array of strings");
                // Adds to the keywords already enabled, and a repeated name has no further effect.
                EnableKeyword(k.get<std::string>());
            }
        } else {
            // Unknown keys are errors, so a misspelled field fails the load instead of being
            // silently ignored.
            Fail(path, key, "unknown field");
        }
    }
}

}  // namespace platform
