/*
 * Decodes table bytes through one cursor that moves forward as values are read. The scalar reads
 * check the remaining length, then advance; the list reads are built from them and check the
 * element count before reserving memory. Failures go through one function that adds the table
 * name, offset and current record to the message.
 */
#include "game/data/tables/TableReader.h"

#include <bit>
#include <cstring>

namespace game::Table {

// With the context set, a short file reads like "WheelTable: an int needs 4 bytes but only 2
// remain at byte 12 (record 0, field Price)". A negative record index leaves out the bracketed
// part, as for the leading record count.
void TableReader::Fail(const std::string& what, std::size_t offset) const {
    std::string message = std::string(table) + ": " + what + " at byte " + std::to_string(offset);
    if (record >= 0) {
        message += " (record " + std::to_string(record);
        if (fieldName != nullptr) message += ", field " + std::string(fieldName);
        message += ")";
    }
    throw TableFormatError(message);
}

void TableReader::Require(std::size_t count, std::size_t offset, const char* what) const {
    // The offset is tested first because the subtraction is unsigned and would wrap to a huge
    // value past the end.
    if (offset > data.size() || data.size() - offset < count) {
        Fail(std::string(what) + " needs " + std::to_string(count) + " bytes but only " +
                 std::to_string(offset > data.size() ? 0 : data.size() - offset) + " remain",
             offset);
    }
}

// Does no bounds check itself, so callers must call Require for 4 bytes first. Assembling the
// value by shifts gives the same result on any host byte order and needs no alignment.
std::uint32_t TableReader::RawUInt32() {
    const std::uint8_t* p = data.data() + position;
    position += 4;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int32_t TableReader::ReadInt() {
    Require(4, position, "an int");
    return static_cast<std::int32_t>(RawUInt32());
}

float TableReader::ReadFloat() {
    Require(4, position, "a float");
    return std::bit_cast<float>(RawUInt32());
}

bool TableReader::ReadBool() {
    Require(1, position, "a bool");
    return data[position++] != 0;
}

std::string TableReader::ReadString() {
    const std::size_t at = position;
    Require(2, at, "a string length");
    const auto length = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[at] | data[at + 1] << 8));
    // The length is signed, so stored bytes FF FF mean -1 and are refused here, before the cast to
    // size_t could turn them into an enormous count.
    if (length < 0) Fail("negative string length " + std::to_string(length), at);
    position += 2;
    Require(static_cast<std::size_t>(length), position, "a string");
    std::string text(reinterpret_cast<const char*>(data.data() + position), static_cast<std::size_t>(length));
    position += static_cast<std::size_t>(length);
    return text;
}

namespace {

template <typename T, typename ReadOne>
std::vector<T> ReadList(TableReader& reader, ReadOne readOne, void (*check)(TableReader&, std::int32_t, std::size_t)) {
    // Kept from before the count is read, so a bad count is reported at its own offset.
    const std::size_t at = reader.Position();
    const std::int32_t count = reader.ReadInt();
    check(reader, count, at);
    std::vector<T> list;
    list.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        list.push_back(readOne(reader));
    return list;
}

// A list of fixed-size elements must fit in what is left before its capacity is reserved: a corrupt count must
// not turn into a huge allocation.
void CheckFixedList(TableReader& reader, std::int32_t count, std::size_t at) {
    if (count < 0) reader.Fail("negative list count " + std::to_string(count), at);
    const std::size_t left = reader.Size() - reader.Position();
    // Dividing what is left avoids overflow from multiplying the count. With 10 bytes left, 10 / 4
    // is 2, so a count of 3 fails.
    if (static_cast<std::size_t>(count) > left / 4) {
        reader.Fail("list of " + std::to_string(count) + " elements runs past the end (" + std::to_string(left) +
                        " bytes remain)",
                    at);
    }
}

}  // namespace

std::vector<int> TableReader::ReadIntList() {
    return ReadList<int>(
        *this, [](TableReader& r) { return r.ReadInt(); }, CheckFixedList);
}

std::vector<float> TableReader::ReadFloatList() {
    return ReadList<float>(
        *this, [](TableReader& r) { return r.ReadFloat(); }, CheckFixedList);
}

}  // namespace game::Table
