#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game::Table {

// A table file that cannot be decoded: a count or length past the end, a negative length, a duplicate id.
// The message names the table and the byte offset of the bad value.
class TableFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Bounds-checked reader of the little-endian table encoding: int32, float32, bool byte, int16-length UTF-8 string,
// int32-count lists. Every read checks the remaining bytes first; nothing is ever read past the end.
class TableReader {
public:
    TableReader(std::span<const std::uint8_t> bytes, std::string_view tableName) : data(bytes), table(tableName) {}

    std::int32_t ReadInt();
    float ReadFloat();
    bool ReadBool();
    std::string ReadString();
    std::vector<int> ReadIntList();
    std::vector<float> ReadFloatList();

    std::size_t Position() const { return position; }
    std::size_t Size() const { return data.size(); }
    std::size_t Remaining() const { return data.size() - position; }
    std::string_view TableName() const { return table; }

    // Names the record and field being read, for error messages. `field` must outlive the reads.
    void SetContext(int recordIndex, const char* field) {
        record = recordIndex;
        fieldName = field;
    }

    // Throws TableFormatError "<table>: <what> at byte <offset> (record <i>, field <name>)".
    [[noreturn]] void Fail(const std::string& what, std::size_t offset) const;

private:
    void Require(std::size_t count, std::size_t offset, const char* what) const;
    std::uint32_t RawUInt32();

    std::span<const std::uint8_t> data;
    std::string_view table;
    std::size_t position = 0;
    int record = -1;
    const char* fieldName = nullptr;
};

}  // namespace game::Table
