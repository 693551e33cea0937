// The table reader: the first byte picks one of the ten tables, the rest is that table's file. A file that parses
// is then checked against the shipped tables, as start-up does.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "game/data/tables/TableCheck.h"
#include "game/data/tables/TableLoader.h"
#include "game/data/tables/TableReader.h"
#include "game/startup/BuildPaths.h"

namespace {

std::vector<std::vector<std::uint8_t>> shipped;

void ParseShipped(std::size_t table) {
    game::Table::TableLoader::LoadOrder()[table].parse(shipped[table]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& entry : game::Table::TableLoader::LoadOrder()) {
        std::ifstream in(
            std::filesystem::path(game::GeneratedAssetsDir()) / game::Table::TableLoader::AssetPath(entry.key),
            std::ios::binary);
        shipped.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (std::size_t i = 0; i < shipped.size(); ++i)
        ParseShipped(i);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const auto& order = game::Table::TableLoader::LoadOrder();
    const std::size_t table = data[0] % order.size();
    try {
        order[table].parse(std::span<const std::uint8_t>(data + 1, size - 1));
        game::Table::TableCheck::Problems([](const std::string& path) { return path.size() % 3 != 0; });
    } catch (const game::Table::TableFormatError&) {
    }
    ParseShipped(table);
    return 0;
}
