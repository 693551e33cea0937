#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tablec {

// An authoring error: names the file, the line and, when known, the field.
class CompileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A table source: a header row naming the fields, then one row per record. Blank lines and lines starting with
// '#' are skipped. Cells are separated by commas; a cell may be double-quoted (a doubled quote inside stands for
// one quote); unquoted cells are trimmed.
struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

struct CsvTable {
    std::filesystem::path file;
    CsvRow header;
    std::vector<CsvRow> rows;

    static CsvTable Read(const std::filesystem::path& file);

    [[noreturn]] void Fail(int line, const std::string& field, const std::string& message) const;
};

}  // namespace tablec
