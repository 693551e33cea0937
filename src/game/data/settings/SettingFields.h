#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"

namespace game::Setting {

// A settings asset whose field holds a value of the wrong JSON type.
class SettingFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the serialised fields of a settings asset. A field missing from the JSON keeps the value it has (the
// class default); a field of the wrong type is an error naming the asset and the field. Fields the class does not
// know are ignored with a warning once the class has read its own (Finish).
class SettingFields {
public:
    SettingFields(const nlohmann::json& fields, const std::string& assetPath);

    void Read(const char* name, float& value);
    void Read(const char* name, int& value);
    void Read(const char* name, bool& value);
    void Read(const char* name, std::string& value);
    void Read(const char* name, std::vector<int>& value);
    void Read(const char* name, std::vector<std::string>& value);
    void Read(const char* name, platform::AnimationCurve& value);
    // An asset reference (material, sprite, clip, object template): its asset path, or "" for none (null).
    void ReadAssetPath(const char* name, std::string& value);

    // A nested object (a serialisable class): `readFields(nested)` reads its fields from a nested reader.
    template <typename ReadFields>
    void ReadObject(const char* name, ReadFields&& readFields) {
        const nlohmann::json* field = Find(name);
        if (field == nullptr) return;
        if (!field->is_object()) Fail(name, "an object", *field);
        SettingFields nested(*field, assetPath, Path(name));
        readFields(nested);
        nested.Finish();
    }

    // A list of nested objects: the list is replaced; each element starts from `T{}` and reads its fields.
    // Returns whether the field was present.
    template <typename T, typename ReadFields>
    bool ReadObjectList(const char* name, std::vector<T>& value, ReadFields&& readFields) {
        const nlohmann::json* field = Find(name);
        if (field == nullptr) return false;
        if (!field->is_array()) Fail(name, "an array of objects", *field);
        std::vector<T> list;
        for (std::size_t i = 0; i < field->size(); ++i) {
            const std::string elementName = std::string(name) + "[" + std::to_string(i) + "]";
            if (!(*field)[i].is_object()) Fail(elementName.c_str(), "an object", (*field)[i]);
            SettingFields nested((*field)[i], assetPath, Path(elementName.c_str()));
            T element{};
            readFields(nested, element);
            nested.Finish();
            list.push_back(std::move(element));
        }
        value = std::move(list);
        return true;
    }

    // Warns about fields that no Read asked for (a misspelt field would otherwise keep its default silently).
    void Finish() const;

    const std::string& AssetPath() const { return assetPath; }

private:
    SettingFields(const nlohmann::json& fields, const std::string& assetPath, std::string prefix);
    const nlohmann::json* Find(const char* name);
    std::string Path(const char* name) const { return prefix.empty() ? name : prefix + "." + name; }
    [[noreturn]] void Fail(const char* name, const char* expected, const nlohmann::json& got) const;
    float ReadFloatValue(const char* name, const nlohmann::json& j) const;

    const nlohmann::json& fields;
    std::string assetPath;
    std::string prefix;
    std::set<std::string> known;
};

}  // namespace game::Setting
