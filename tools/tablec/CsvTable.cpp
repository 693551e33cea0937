/*
 * Turns CSV text into a header and rows of cells, each row keeping its line number so that later
 * errors can point at it. Read goes line by line and hands each line that is neither blank nor a
 * comment to SplitCells; the first of them becomes the header. Bad input never yields a partial
 * table, because Fail throws out of Read.
 */
#include "CsvTable.h"

#include <fstream>

namespace tablec {

namespace {

std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// Errors take the file name from table, so its file field must be set before the call. The line
// a,"b,c", gives three cells: a, then b,c and then an empty one, because a comma at the end of the
// line still opens another cell.
std::vector<std::string> SplitCells(const CsvTable& table, const std::string& text, int line) {
    std::vector<std::string> cells;
    std::size_t i = 0;
    while (true) {
        std::string cell;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i < text.size() && text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                cell += text[i++];
            }
            // Lines are cut before quotes are looked at, so a quoted cell cannot continue on the
            // next line.
            if (!closed) table.Fail(line, "", "unterminated quoted cell " + std::to_string(cells.size() + 1));
            // The file is read in binary mode, so a CRLF line still ends in \r here, which must
            // not count as text after the quote.
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
                ++i;
            if (i < text.size() && text[i] != ',') {
                table.Fail(line, "", "text after the closing quote of cell " + std::to_string(cells.size() + 1));
            }
        } else {
            const auto comma = text.find(',', i);
            cell = Trim(text.substr(i, comma == std::string::npos ? std::string::npos : comma - i));
            if (cell.find('"') != std::string::npos) {
                table.Fail(line, "", "a quote inside unquoted cell " + std::to_string(cells.size() + 1));
            }
            i = comma == std::string::npos ? text.size() : comma;
        }
        cells.push_back(std::move(cell));
        if (i >= text.size()) break;
        ++i;  // the comma
    }
    return cells;
}

}  // namespace

void CsvTable::Fail(int line, const std::string& field, const std::string& message) const {
    std::string text = file.string() + ":" + std::to_string(line) + ": ";
    if (!field.empty()) text += "field " + field + ": ";
    throw CompileError(text + message);
}

CsvTable CsvTable::Read(const std::filesystem::path& file) {
    CsvTable table;
    table.file = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CompileError(file.string() + ": cannot open");
    std::string text;
    int line = 0;
    bool haveHeader = false;
    while (std::getline(in, text)) {
        ++line;
        // A byte order mark left in place would become part of the first header name.
        if (line == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        const std::string trimmed = Trim(text);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        CsvRow row{line, SplitCells(table, text, line)};
        if (!haveHeader) {
            table.header = std::move(row);
            haveHeader = true;
        } else {
            table.rows.push_back(std::move(row));
        }
    }
    if (!haveHeader) table.Fail(line == 0 ? 1 : line, "", "no header row");
    return table;
}

}  // namespace tablec
