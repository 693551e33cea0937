// tablec: compiles a table source (CSV) into the byte file the game loads.
//   tablec <Key>.csv <Key>.bytes
// The key, taken from the source's file name, selects the table. A bad row fails with file, line and field.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "CsvTable.h"
#include "TableCompiler.h"
#include "game/data/tables/AiCarTable.h"
#include "game/data/tables/AiNameTable.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/CarPartsTable.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/ReportEventTokenTable.h"
#include "game/data/tables/UpgradePriceTable.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/data/tables/WheelTable.h"

namespace {

using namespace game::Table;

// The fold over || tries the tables in the order listed and stops at the first whose key matches.
// The comma expression turns a finished compile into true, while a compile error leaves as an
// exception. False therefore means only that no key matched, and out is then unchanged.
template <typename... Tables>
bool CompileByKey(const std::string& key, const tablec::CsvTable& csv, std::vector<std::uint8_t>& out) {
    return ((key == Tables::Key ? (out = tablec::CompileTable<Tables>(csv), true) : false) || ...);
}

// The bytes go to a neighbouring file first, for example Car.bytes.tmp for Car.bytes, so the
// target name never shows a half-written table. Keeping both in one folder lets the rename replace
// the target without copying across file systems.
void WriteAtomically(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes) {
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    const auto temp = std::filesystem::path(target.string() + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open also ends up here, because writing to an unopened stream leaves it in a
        // failed state.
        if (!out) throw tablec::CompileError(temp.string() + ": cannot write");
    }
    // The block above has closed the stream by now; some platforms refuse to rename a file that is
    // still open.
    std::filesystem::rename(temp, target);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tablec <Key>.csv <Key>.bytes\n");
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];
    try {
        const auto csv = tablec::CsvTable::Read(input);
        // The key is the file name without folder and extension, so data/Car.csv gives "Car".
        const std::string key = input.stem().string();
        std::vector<std::uint8_t> bytes;
        if (!CompileByKey<LevelTable, CarTable, WheelTable, AiCarTable, AiNameTable, UpgradePriceTable, CarPartsTable,
                          BoostTable, VipCarRewardTable, ReportEventTokenTable>(key, csv, bytes)) {
            throw tablec::CompileError(input.string() + ": no table has the key \"" + key + "\"");
        }
        WriteAtomically(output, bytes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tablec: error: %s\n", e.what());
        // A failed run also deletes the output of an earlier run, so a stale table cannot pass for
        // a new one. The error_code overload keeps a failed removal from throwing out of this
        // handler.
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
        return 1;
    }
    return 0;
}
