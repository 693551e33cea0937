#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/TableReader.h"
#include "game/data/tables/TableWriter.h"

namespace game::Table {

// Every table record describes its fields once, in file order, through a static `Fields(record, visit)` that
// calls visit(name, member) for each field. The game's parser, the test encoder and the table compiler all walk
// that one description, so the byte layout cannot drift between them.
namespace codec {

struct ReadField {
    TableReader& reader;
    int record;
    void operator()(const char* name, int& v) const {
        reader.SetContext(record, name);
        v = reader.ReadInt();
    }
    void operator()(const char* name, float& v) const {
        reader.SetContext(record, name);
        v = reader.ReadFloat();
    }
    void operator()(const char* name, bool& v) const {
        reader.SetContext(record, name);
        v = reader.ReadBool();
    }
    void operator()(const char* name, std::string& v) const {
        reader.SetContext(record, name);
        v = reader.ReadString();
    }
    void operator()(const char* name, std::vector<int>& v) const {
        reader.SetContext(record, name);
        v = reader.ReadIntList();
    }
    void operator()(const char* name, std::vector<float>& v) const {
        reader.SetContext(record, name);
        v = reader.ReadFloatList();
    }
};

struct WriteField {
    TableWriter& writer;
    void operator()(const char*, int v) const { writer.WriteInt(v); }
    void operator()(const char*, float v) const { writer.WriteFloat(v); }
    void operator()(const char*, bool v) const { writer.WriteBool(v); }
    void operator()(const char*, const std::string& v) const { writer.WriteString(v); }
    void operator()(const char*, const std::vector<int>& v) const { writer.WriteIntList(v); }
    void operator()(const char*, const std::vector<float>& v) const { writer.WriteFloatList(v); }
};

inline std::string IdText(int id) {
    return std::to_string(id);
}
inline std::string IdText(const std::string& id) {
    return "\"" + id + "\"";
}

}  // namespace codec

// Fills T::valueList and T::valueDic from a table file: clears both, reads the record count, then each record in
// file order, appending it to the list and then adding it to the map. A failure ends the parse with the records
// read before it kept; a duplicate id has already been appended to the list when it is refused. Bytes left over
// after the last record fail the parse too (the records stay).
template <typename T>
void ParseTable(std::span<const std::uint8_t> bytes) {
    using Value = typename T::Value;
    T::valueList.clear();
    T::valueDic.clear();
    TableReader reader(bytes, T::Name);
    const std::int32_t count = reader.ReadInt();
    if (count < 0) reader.Fail("negative record count " + std::to_string(count), 0);
    // Every record starts with its 4-byte id; a corrupt count cannot reserve more than the bytes could hold.
    T::valueList.reserve(std::min(static_cast<std::size_t>(count), reader.Remaining() / 4));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t recordStart = reader.Position();
        auto value = std::make_shared<Value>();
        Value::Fields(*value, codec::ReadField{reader, static_cast<int>(i)});
        T::valueList.push_back(value);
        if (!T::valueDic.emplace(value->Id, value).second) {
            reader.SetContext(static_cast<int>(i), "Id");
            reader.Fail("duplicate id " + codec::IdText(value->Id), recordStart);
        }
    }
    // Bytes past the last record mean a damaged file: a record count cut short, or records that do not line up
    // with their fields.
    if (reader.Remaining() != 0) {
        reader.SetContext(-1, nullptr);
        reader.Fail(
            std::to_string(reader.Remaining()) + " bytes after the last of " + std::to_string(count) + " records",
            reader.Position());
    }
}

// Encodes records in the table file format (count, then the records back to back).
template <typename T>
std::vector<std::uint8_t> EncodeTable(const std::vector<typename T::Value>& rows) {
    TableWriter writer;
    writer.WriteInt(static_cast<std::int32_t>(rows.size()));
    for (const auto& row : rows)
        T::Value::Fields(row, codec::WriteField{writer});
    return writer.TakeBytes();
}

// The table's "not found" message with the id in place of {0}.
inline std::string FormatMissingId(std::string_view pattern, std::string_view id) {
    std::string text(pattern);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, id);
    return text;
}

}  // namespace game::Table
