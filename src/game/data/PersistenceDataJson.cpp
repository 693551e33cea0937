/*
 * Turns the progress record into JSON text and back, with Members as the one list of names and
 * fields that both directions walk. ToJson fills a document through Writer, WriteText puts the
 * same text straight into a byte buffer through TextWriter, and FromJson fills a default record
 * through Reader. Writer and TextWriter must agree byte for byte, so a change to how one of them
 * forms a value needs the same change in the other. Overloads picked by field type do the
 * conversion, so a new field type needs one in all three visitors.
 */
#include "game/data/PersistenceDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/SaveRules.h"

namespace game {

namespace {

// Walks the record's members in file order with their JSON names.
template <typename Data, typename Visit>
void Members(Data& d, Visit&& visit) {
    // Data is deduced as const for writing and non-const for reading, so this one list serves
    // both. A field left out here is neither saved nor loaded. Changing a name string makes
    // existing saves lose that value: the old name is ignored and the field keeps its default.
    visit("dataVersion", d.dataVersion);
    visit("totalGameTime", d.totalGameTime);
    visit("gameLaunchTimes", d.gameLaunchTimes);
    visit("firstLaunchGameUtcTimestamp", d.firstLaunchGameUtcTimestamp);
    visit("lastLeaveGameUtcTime", d.lastLeaveGameUtcTime);
    visit("level", d.level);
    visit("coin", d.coin);
    visit("diamond", d.diamond);
    visit("totalCoinCountInHistory", d.totalCoinCountInHistory);
    visit("totalDiamondCountInHistory", d.totalDiamondCountInHistory);
    visit("currentCarId", d.currentCarId);
    visit("unlockedCarIds", d.unlockedCarIds);
    visit("unlockedCarIdsThroughVipReward", d.unlockedCarIdsThroughVipReward);
    visit("aiDistanceZToPlayerAdjustValue", d.aiDistanceZToPlayerAdjustValue);
    visit("qualityLevel", d.qualityLevel);
    visit("isAppRateFormShowed", d.isAppRateFormShowed);
    visit("isAudioEnabled", d.isAudioEnabled);
    visit("totalPlayedCount", d.totalPlayedCount);
    visit("unlockCarGuideComplete", d.unlockCarGuideComplete);
    visit("engineLevel", d.engineLevel);
    visit("boostLevel", d.boostLevel);
    visit("bonusLevel", d.bonusLevel);
    visit("engineOriginLevelInCurrentLevel", d.engineOriginLevelInCurrentLevel);
    visit("engineUpgradeCountInCurrentLevel", d.engineUpgradeCountInCurrentLevel);
    visit("unlockedCarPartsIds", d.unlockedCarPartsIds);
    visit("carEquippedWheelIdMap", d.carEquippedWheelIdMap);
    visit("unlockedWheelIds", d.unlockedWheelIds);
    visit("triedCarIds", d.triedCarIds);
    visit("lastVipRewardCollectUnixTime", d.lastVipRewardCollectUnixTime);
    visit("vipRewardCollectCount", d.vipRewardCollectCount);
}

// Visitor that adds one member per call; ordered_json keeps insertion order, so the document
// follows the order of Members.
struct Writer {
    nlohmann::ordered_json& out;
    template <typename T>
    void operator()(const char* name, const T& value) const {
        out[name] = Encode(value);
    }
    static nlohmann::ordered_json Encode(int v) { return v; }
    static nlohmann::ordered_json Encode(std::uint32_t v) { return v; }
    static nlohmann::ordered_json Encode(bool v) { return v; }
    static nlohmann::ordered_json Encode(double v) { return v; }
    // The float as its shortest decimal form, not the digits of its double widening (0.1, not 0.100000001).
    static nlohmann::ordered_json Encode(float v) {
        // 32 characters hold the shortest form of any finite float, and ToJson has replaced
        // non-finite ones before this runs.
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, v).ptr;
        double widened = 0;
        std::from_chars(text, end, widened);
        return widened;
    }
    static nlohmann::ordered_json Encode(const std::set<int>& v) {
        auto a = nlohmann::ordered_json::array();
        for (int id : v)
            a.push_back(id);
        return a;
    }
    template <typename V>
    static nlohmann::ordered_json Encode(const std::map<int, V>& m) {
        // JSON keys must be strings, so id 12 becomes "12"; a set as the value becomes an array
        // through the overload above.
        auto o = nlohmann::ordered_json::object();
        for (const auto& [key, value] : m)
            o[std::to_string(key)] = Encode(value);
        return o;
    }
};

// The text dump(2) makes of ToJson's document, written straight into a buffer: the autosave runs during races and
// must not build a document of small heap nodes each time.
struct TextWriter {
    std::vector<std::uint8_t>& out;
    // True until the first top-level member is written, so that only the later ones get a comma in
    // front. One writer therefore serves one record; nested sets and maps keep their own flag.
    bool first = true;

    void Put(const char* text) {
        while (*text)
            out.push_back(static_cast<std::uint8_t>(*text++));
    }
    void Put(const char* begin, const char* end) { out.insert(out.end(), begin, end); }
    void Indent(int depth) { out.insert(out.end(), static_cast<std::size_t>(depth) * 2, ' '); }
    template <typename Int>
    void Whole(Int v) {
        char text[24];
        Put(text, std::to_chars(text, text + sizeof text, v).ptr);
    }
    // The same conversion dump uses for doubles, so 60 comes out as 60.0 on both paths. It takes
    // finite values only, which WriteText checks beforehand.
    void Number(double v) {
        char text[64];
        Put(text, nlohmann::detail::to_chars(text, text + sizeof text, v));
    }
    // Ends the previous line, with a comma unless this is the first member, then writes the quoted
    // name. Names go out unescaped, so those in Members must hold no quote, backslash or control
    // character.
    void Key(const char* name, int depth) {
        Put(first ? "\n" : ",\n");
        first = false;
        Indent(depth);
        out.push_back('"');
        Put(name);
        Put("\": ");
    }

    void Value(int v, int) { Whole(v); }
    void Value(std::uint32_t v, int) { Whole(v); }
    void Value(bool v, int) { Put(v ? "true" : "false"); }
    void Value(double v, int) { Number(v); }
    // Takes the same detour through text as Writer's float overload; widening directly would print
    // other digits and break the match with dump(2).
    void Value(float v, int) {
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, v).ptr;
        double widened = 0;
        std::from_chars(text, end, widened);
        Number(widened);
    }
    // Depth is the level of the line that holds the opening bracket. The ids 3 and 7 at depth 1
    // each get their own line after four spaces, and the closing bracket follows after two.
    // dump(2) prints an empty array as a bare [], hence the early return.
    void Value(const std::set<int>& v, int depth) {
        if (v.empty()) return Put("[]");
        Put("[");
        bool firstItem = true;
        for (int id : v) {
            Put(firstItem ? "\n" : ",\n");
            firstItem = false;
            Indent(depth + 1);
            Whole(id);
        }
        Put("\n");
        Indent(depth);
        Put("]");
    }
    template <typename V>
    void Value(const std::map<int, V>& m, int depth) {
        if (m.empty()) return Put("{}");
        Put("{");
        bool firstItem = true;
        for (const auto& [key, value] : m) {
            Put(firstItem ? "\n" : ",\n");
            firstItem = false;
            Indent(depth + 1);
            out.push_back('"');
            Whole(key);
            Put("\": ");
            // The map's value type picks the int or the set overload. A set sits one level deeper,
            // so in a top-level map its ids are indented by six spaces.
            Value(value, depth + 1);
        }
        Put("\n");
        Indent(depth);
        Put("}");
    }

    template <typename T>
    void Member(const char* name, const T& value) {
        Key(name, 1);
        Value(value, 1);
    }
};

// Reports a wrong member by throwing, so the Decode overloads can carry on after a check without
// an else.
[[noreturn]] void Fail(const std::string& name, const char* expected) {
    throw SaveFormatError("save member \"" + name + "\" must be " + expected);
}

// Visitor that looks each field up by name, so the order of members in the file does not matter.
struct Reader {
    const nlohmann::json& in;
    template <typename T>
    void operator()(const char* name, T& value) const {
        // A null member reads as missing: it keeps its default.
        auto it = in.find(name);
        if (it != in.end() && !it->is_null()) Decode(name, *it, value);
    }

    static void Decode(const std::string& name, const nlohmann::json& j, int& v) {
        if (!j.is_number_integer()) Fail(name, "a whole number");
        // The parser stores non-negative literals as unsigned, so the stored kind decides which
        // 64-bit type is read for the range check. 3000000000 is refused here instead of wrapping
        // to a negative int; 5.0 was already refused above because it is not stored as an integer.
        if (j.is_number_unsigned() ? j.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                   : (j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                      j.get<std::int64_t>() > std::numeric_limits<int>::max())) {
            Fail(name, "a whole number in the int range");
        }
        v = j.get<int>();
    }
    static void Decode(const std::string& name, const nlohmann::json& j, std::uint32_t& v) {
        // A negative number such as -1 is stored as signed and fails the first test.
        if (!j.is_number_unsigned() || j.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
            Fail(name, "a whole number from 0 to 4294967295");
        }
        v = j.get<std::uint32_t>();
    }
    static void Decode(const std::string& name, const nlohmann::json& j, bool& v) {
        if (!j.is_boolean()) Fail(name, "true or false");
        v = j.get<bool>();
    }
    static void Decode(const std::string& name, const nlohmann::json& j, double& v) {
        if (!j.is_number()) Fail(name, "a number");
        v = j.get<double>();
    }
    static void Decode(const std::string& name, const nlohmann::json& j, float& v) {
        if (!j.is_number()) Fail(name, "a number");
        // Beyond the float range the value becomes an infinity, which the record's check mends, instead of a
        // conversion the language leaves undefined.
        const double d = j.get<double>();
        v = std::fabs(d) > std::numeric_limits<float>::max() ? static_cast<float>(std::copysign(HUGE_VAL, d))
                                                             : static_cast<float>(d);
    }
    static void Decode(const std::string& name, const nlohmann::json& j, std::set<int>& v) {
        if (!j.is_array()) Fail(name, "an array of whole numbers");
        // Duplicates merge: [2, 2, 5] gives 2 and 5. Elements go through the int overload, so one
        // bad id rejects the whole save.
        std::set<int> set;
        for (const auto& e : j) {
            int id = 0;
            Decode(name, e, id);
            set.insert(id);
        }
        v = std::move(set);
    }
    template <typename V>
    static void Decode(const std::string& name, const nlohmann::json& j, std::map<int, V>& m) {
        if (!j.is_object()) Fail(name, "an object keyed by id");
        std::map<int, V> map;
        for (const auto& [key, value] : j.items()) {
            int id = 0;
            auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            // The whole key must be used up: "12" gives 12, while "12a" stops early, and "", "+12"
            // or an id beyond the int range does not parse.
            if (key.empty() || ec != std::errc() || ptr != key.data() + key.size()) {
                Fail(name + "." + key, "keyed by a whole number");
            }
            // map[id] makes the entry that the matching overload then fills. Keys "01" and "1"
            // both mean id 1, and the one decoded later wins. The longer name puts the key into
            // the error text, as in unlockedCarPartsIds.3.
            Decode(name + "." + key, value, map[id]);
        }
        m = std::move(map);
    }
};

}  // namespace

nlohmann::ordered_json PersistenceDataJson::ToJson(const PersistenceData& data) {
    // JSON has no non-finite numbers: written, they would become null.
    PersistenceData finite = data;
    SaveRules::ReplaceNonFinite(finite);
    auto out = nlohmann::ordered_json::object();
    Members(finite, Writer{out});
    return out;
}

void PersistenceDataJson::WriteText(const PersistenceData& data, std::vector<std::uint8_t>& out) {
    bool finite = true;
    // Looks at the float and double members only; the sets and maps hold nothing but ints.
    Members(data, [&](const char*, const auto& value) {
        if constexpr (std::is_floating_point_v<std::decay_t<decltype(value)>>) finite = finite && std::isfinite(value);
    });
    if (!finite) {
        // Rare (a mended record): the document path knows each member's default.
        const std::string text = ToJson(data).dump(2);
        out.assign(text.begin(), text.end());
        return;
    }
    out.clear();
    // A fresh writer starts with its flag set, so no comma follows the opening brace.
    TextWriter writer{out};
    out.push_back('{');
    Members(data, [&](const char* name, const auto& value) { writer.Member(name, value); });
    // The closing brace stands on its own line with no newline after it, as dump(2) ends.
    out.push_back('\n');
    out.push_back('}');
}

PersistenceData PersistenceDataJson::FromJson(const nlohmann::json& json) {
    // find on anything but an object reports nothing found, so without this check an array would
    // load as a record of defaults.
    if (!json.is_object()) throw SaveFormatError("a save must be a JSON object");
    // Starts from the defaults that missing members keep; a throw while decoding discards this
    // local, so the caller never sees a half-filled record.
    PersistenceData data;
    Members(data, Reader{json});
    return data;
}

}  // namespace game
