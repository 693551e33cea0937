/*
 * Appends encoded values to a growing byte buffer, low byte first, and hands the buffer over at
 * the end. Strings and lists are prefixed with their length, which is range-checked before
 * anything of them is written.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game::Table {

// Writes the little-endian table encoding that TableReader reads. Used by the table compiler and by tests that
// build table bytes.
class TableWriter {
public:
    void WriteInt(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    // Stores the bit pattern, not a converted number, so the reader's bit_cast restores the same
    // float.
    void WriteFloat(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }
    void WriteBool(bool value) { bytes.push_back(value ? 1 : 0); }
    void WriteByte(std::uint8_t value) { bytes.push_back(value); }
    void WriteString(std::string_view text) {
        // The limit counts bytes, not characters: a character taking three bytes in UTF-8 uses
        // three of the 32767. A larger size would not fit the signed 16-bit prefix.
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
            throw std::length_error("string of " + std::to_string(text.size()) + " bytes is longer than 32767 bytes");
        }
        WriteInt16(static_cast<std::int16_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    // Going through unsigned keeps the shift well defined for negatives; 300 is written as 2C 01.
    void WriteInt16(std::int16_t value) {
        const auto u = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    void WriteIntList(const std::vector<int>& list) {
        WriteCount(list.size());
        for (int v : list)
            WriteInt(v);
    }
    void WriteFloatList(const std::vector<float>& list) {
        WriteCount(list.size());
        for (float v : list)
            WriteFloat(v);
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    // Moves the buffer out without copying, so call it once, after the last write.
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    void WriteCount(std::size_t count) {
        if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw std::length_error("list too long");
        }
        WriteInt(static_cast<std::int32_t>(count));
    }
    // 0x12345678 comes out as 78 56 34 12, the order RawUInt32 puts back together.
    void WriteUInt32(std::uint32_t u) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>((u >> shift) & 0xFF));
    }

    std::vector<std::uint8_t> bytes;
};

}  // namespace game::Table
