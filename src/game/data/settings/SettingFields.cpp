/*
 * Turns the JSON of a settings asset into typed C++ values, with errors that name the asset and
 * the field. Every read goes through Find, which notes the name as known and returns null for a
 * missing field, so that the caller's value stays untouched. A value of the wrong type ends in
 * Fail, which throws. Nested objects get their own reader with a longer prefix, and Finish
 * compares the JSON with the noted names at the end.
 */
#include "game/data/settings/SettingFields.h"

#include <limits>

#include "platform/engine/Debug.h"

namespace game::Setting {

SettingFields::SettingFields(const nlohmann::json& fields, const std::string& assetPath)
    : SettingFields(fields, assetPath, "") {}

// Keeps a reference to the JSON but copies the path and prefix, so the JSON must outlive the
// reader.
SettingFields::SettingFields(const nlohmann::json& f, const std::string& path, std::string fieldPrefix)
    : fields(f), assetPath(path), prefix(std::move(fieldPrefix)) {
    // Null passes as "no fields": Find then reports each field as missing and all defaults stay.
    if (!fields.is_object() && !fields.is_null()) {
        throw SettingFormatError(assetPath + ": \"fields\" must be an object, not " + fields.type_name());
    }
}

// A field that is present but null is returned as a pointer to a JSON null, not as nullptr. The
// typed reads therefore reject it, and only ReadAssetPath accepts it.
const nlohmann::json* SettingFields::Find(const char* name) {
    known.insert(name);
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &*it;
}

void SettingFields::Fail(const char* name, const char* expected, const nlohmann::json& got) const {
    // The library's type_name says "number" for whole and fractional values alike, so 2.5 in an
    // int field would read "must be a whole number, not number". Fractions are named separately to
    // avoid that.
    throw SettingFormatError(assetPath + ": field \"" + Path(name) + "\" must be " + expected + ", not " +
                             (got.is_number_float() ? "a fractional number" : std::string(got.type_name())));
}

float SettingFields::ReadFloatValue(const char* name, const nlohmann::json& j) const {
    if (!j.is_number()) Fail(name, "a number", j);
    return j.get<float>();
}

void SettingFields::Read(const char* name, float& value) {
    if (const auto* j = Find(name)) value = ReadFloatValue(name, *j);
}

void SettingFields::Read(const char* name, int& value) {
    const auto* j = Find(name);
    if (j == nullptr) return;
    if (!j->is_number_integer()) Fail(name, "a whole number", *j);
    // The library stores non-negative parsed integers as unsigned. They are compared as unsigned
    // because a huge one, such as 18446744073709551615, would turn into -1 as a signed value and
    // slip through. 3000000000 fails here, as the int limit is 2147483647.
    if (j->is_number_unsigned() ? j->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                : (j->get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                   j->get<std::int64_t>() > std::numeric_limits<int>::max())) {
        Fail(name, "a whole number in the int range", *j);
    }
    value = j->get<int>();
}

void SettingFields::Read(const char* name, bool& value) {
    const auto* j = Find(name);
    if (j == nullptr) return;
    if (!j->is_boolean()) Fail(name, "true or false", *j);
    value = j->get<bool>();
}

void SettingFields::Read(const char* name, std::string& value) {
    const auto* j = Find(name);
    if (j == nullptr) return;
    if (!j->is_string()) Fail(name, "a string", *j);
    value = j->get<std::string>();
}

void SettingFields::ReadAssetPath(const char* name, std::string& value) {
    const auto* j = Find(name);
    if (j == nullptr) return;
    if (j->is_null()) {
        value.clear();
        return;
    }
    if (!j->is_string()) Fail(name, "an asset path or null", *j);
    value = j->get<std::string>();
}

void SettingFields::Read(const char* name, std::vector<int>& value) {
    const auto* j = Find(name);
    if (j == nullptr) return;
    if (!j->is_array()) Fail(name, "an array of whole numbers", *j);
    // Collected apart and moved over at the end, so a bad element throws before the caller's list
    // is touched.
    std::vector<int> list;
    for (const auto& e : *j) {
        if (!e.is_number_integer() || e.get<std::int64_t>() < std::numeric_limits<int>::min() ||
            e.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            Fail(name, "an array of whole numbers", e);
        }
        list.push_back(e.get<int>());
    }
    value = std::move(list);
}

void SettingFields::Read(const char* name, std::vector<std::string>& value) {
    const auto* j = Find(name);
    if (j == nullptr) return;
    if (!j->is_array()) Fail(name, "an array of strings", *j);
    std::vector<std::string> list;
    for (const auto& e : *j) {
        if (!e.is_string()) Fail(name, "an array of strings", e);
        list.push_back(e.get<std::string>());
    }
    value = std::move(list);
}

void SettingFields::Read(const char* name, platform::AnimationCurve& value) {
    // {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}, ...]}
    ReadObject(name, [&](SettingFields& curve) {
        // Errors inside a key carry the full path, such as "curve.keys[1].time" for a field named
        // curve.
        std::vector<platform::Keyframe> keys;
        const bool present = curve.ReadObjectList("keys", keys, [](SettingFields& key, platform::Keyframe& k) {
            key.Read("time", k.time);
            key.Read("value", k.value);
            key.Read("inTangent", k.inTangent);
            key.Read("outTangent", k.outTangent);
        });
        // An object without "keys" leaves the curve as it was, whereas an empty "keys" array
        // replaces it with a curve that has no keys.
        if (present) value = platform::AnimationCurve(std::move(keys));
    });
}

// Covers this level of the JSON only; ReadObject and ReadObjectList call it for each nested
// reader. It warns and does not throw, so an asset with extra fields still loads.
void SettingFields::Finish() const {
    if (!fields.is_object()) return;
    for (const auto& [name, ignored] : fields.items()) {
        if (known.count(name) == 0) {
            platform::Debug::LogWarning(assetPath + ": unknown field \"" + Path(name.c_str()) + "\" ignored");
        }
    }
}

}  // namespace game::Setting
