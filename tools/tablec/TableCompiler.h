/*
 * Turns the text cells of a CsvTable into typed records and encodes them as a table's bytes.
 * CompileTable first matches the header against the field names that Value::Fields reports, then
 * runs a new CellParser over each row through that same Fields walk, so columns and fields pair up
 * purely by position. The header and cell count checks must therefore come before any parsing. The
 * first error throws CompileError through CsvTable::Fail, so no bytes are returned for a source
 * with a bad row.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "CsvTable.h"
#include "game/data/tables/TableCodec.h"

namespace tablec {

// Parses the cells of one CSV row into a table record, walking the record's field description.
class CellParser {
public:
    // Holds references only, so the table and row must outlive the parser. One parser serves one
    // row, since index is never reset.
    CellParser(const CsvTable& table, const CsvRow& row) : table(table), row(row) {}

    void operator()(const char* name, int& v) { v = ParseInt(name, Next()); }
    void operator()(const char* name, float& v) { v = ParseFloat(name, Next()); }
    void operator()(const char* name, bool& v) {
        const std::string& cell = Next();
        if (cell == "true" || cell == "1") {
            v = true;
        } else if (cell == "false" || cell == "0") {
            v = false;
        } else {
            table.Fail(row.line, name, "\"" + cell + "\" is not a bool (true or false)");
        }
    }
    // The limit counts bytes, not characters, so text with multi-byte characters reaches it
    // sooner.
    void operator()(const char* name, std::string& v) {
        v = Next();
        if (v.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
            table.Fail(row.line, name, "text of " + std::to_string(v.size()) + " bytes is longer than 32767 bytes");
        }
        if (!IsUtf8(v)) table.Fail(row.line, name, "text is not valid UTF-8");
    }
    // Items are appended, so the list must start out empty, as it does in a newly made record. An
    // empty cell gives an empty list.
    void operator()(const char* name, std::vector<int>& v) {
        for (const auto& item : SplitList(Next()))
            v.push_back(ParseInt(name, item));
    }
    void operator()(const char* name, std::vector<float>& v) {
        for (const auto& item : SplitList(Next()))
            v.push_back(ParseFloat(name, item));
    }

private:
    // There is no range check here: CompileTable has already made sure that the row has one cell
    // per field. Each field must call this exactly once, or the later fields would read the wrong
    // cells.
    const std::string& Next() { return row.cells[index++]; }

    int ParseInt(const char* name, const std::string& text) const {
        int value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // The ptr test rejects trailing text: for "12x" from_chars succeeds with 12 but stops at
        // the x. Values beyond the int range set ec.
        if (text.empty() || ec != std::errc() || ptr != end) {
            table.Fail(row.line, name, "\"" + text + "\" is not a whole number in the int range");
        }
        return value;
    }

    float ParseFloat(const char* name, const std::string& text) const {
        float value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // from_chars also accepts "inf" and "nan", so the isfinite test is what keeps them out of
        // the table.
        if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
            table.Fail(row.line, name, "\"" + text + "\" is not a number");
        }
        return value;
    }

    // "1; 2;" gives the items "1", "2" and "". The empty last item then fails in ParseInt or
    // ParseFloat, so a list must not end in a semicolon.
    std::vector<std::string> SplitList(const std::string& cell) const {
        std::vector<std::string> items;
        if (cell.empty()) return items;
        std::size_t start = 0;
        while (true) {
            const auto semi = cell.find(';', start);
            std::string item = cell.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
            const auto b = item.find_first_not_of(' ');
            item = b == std::string::npos ? "" : item.substr(b, item.find_last_not_of(' ') - b + 1);
            items.push_back(item);
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        return items;
    }

    // The lead byte tells how many continuation bytes follow, and each of those must have 10 as
    // its top bits. For C3 A9, C3 >> 5 is 6, so one more byte is expected; A9 >> 6 is 2, so it
    // passes and i moves on by 2.
    static bool IsUtf8(const std::string& s) {
        for (std::size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            std::size_t extra = 0;
            if (c < 0x80) {
                extra = 0;
            } else if ((c >> 5) == 0x6) {
                extra = 1;
            } else if ((c >> 4) == 0xE) {
                extra = 2;
            } else if ((c >> 3) == 0x1E) {
                extra = 3;
            } else {
                return false;
            }
            // Must come before the loop below, which would otherwise read past the end when the
            // text stops inside a character.
            if (s.size() - i - 1 < extra) return false;
            for (std::size_t k = 1; k <= extra; ++k) {
                if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
            }
            i += extra + 1;
        }
        return true;
    }

    const CsvTable& table;
    const CsvRow& row;
    std::size_t index = 0;
};

// Compiles a CSV source into the bytes of table T. The header must name T's fields in file order; every row must
// fill every field; ids must be unique. The result is read back with the game's own parser before it is returned.
template <typename T>
std::vector<std::uint8_t> CompileTable(const CsvTable& csv) {
    using Value = typename T::Value;
    std::vector<std::string> names;
    // The probe's values are never used; it only gives Fields an object to walk so that the names
    // can be collected.
    Value probe;
    Value::Fields(probe, [&](const char* name, auto&) { names.emplace_back(name); });

    const auto& header = csv.header.cells;
    // Running to the longer of the two lists reports a missing column as well as an extra one,
    // with "(nothing)" standing on the shorter side.
    for (std::size_t i = 0; i < std::max(header.size(), names.size()); ++i) {
        const std::string got = i < header.size() ? header[i] : "(nothing)";
        const std::string want = i < names.size() ? names[i] : "(nothing)";
        if (got != want) {
            csv.Fail(csv.header.line, "",
                     "header column " + std::to_string(i + 1) + " is \"" + got + "\", expected \"" + want + "\" (" +
                         std::string(T::Name) + " fields in file order)");
        }
    }

    std::vector<Value> rows;
    std::map<decltype(Value::Id), int> idLines;
    for (const auto& row : csv.rows) {
        if (row.cells.size() != names.size()) {
            csv.Fail(
                row.line, "",
                "row has " + std::to_string(row.cells.size()) + " cells, expected " + std::to_string(names.size()));
        }
        Value value;
        Value::Fields(value, CellParser(csv, row));
        // emplace leaves an existing entry alone, so on a duplicate it->second is still the line
        // where the id first appeared.
        auto [it, added] = idLines.emplace(value.Id, row.line);
        if (!added) {
            csv.Fail(row.line, "Id",
                     "duplicate id " + game::Table::codec::IdText(value.Id) + " (first on line " +
                         std::to_string(it->second) + ")");
        }
        rows.push_back(std::move(value));
    }

    auto bytes = game::Table::EncodeTable<T>(rows);
    // Parse fills T::valueList, which is shared by the whole table type, and its row count must
    // then match what was encoded.
    T::Parse(bytes);
    if (T::valueList.size() != rows.size()) {
        throw CompileError(csv.file.string() + ": internal error: the compiled table reads back " +
                           std::to_string(T::valueList.size()) + " rows instead of " + std::to_string(rows.size()));
    }
    return bytes;
}

}  // namespace tablec
