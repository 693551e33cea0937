/*
 * Ties each table's asset key to its parse function in one fixed list, then walks that list to
 * load files from a directory. Each file is read whole into memory and handed to its parser before
 * the next one is opened. A failure leaves by exception, so the tables after it are not touched.
 */
#include "game/data/tables/TableLoader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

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

namespace game::Table {

const std::array<TableLoader::Entry, 10>& TableLoader::LoadOrder() {
    static const std::array<Entry, 10> order = {{
        {LevelTable::Key, &LevelTable::Parse},
        {CarTable::Key, &CarTable::Parse},
        {WheelTable::Key, &WheelTable::Parse},
        {AiCarTable::Key, &AiCarTable::Parse},
        {AiNameTable::Key, &AiNameTable::Parse},
        {UpgradePriceTable::Key, &UpgradePriceTable::Parse},
        {CarPartsTable::Key, &CarPartsTable::Parse},
        {BoostTable::Key, &BoostTable::Parse},
        {VipCarRewardTable::Key, &VipCarRewardTable::Parse},
        {ReportEventTokenTable::Key, &ReportEventTokenTable::Parse},
    }};
    return order;
}

// The key goes in without folder or extension: "VipCarReward" gives "Table/VipCarReward.bytes".
std::string TableLoader::AssetPath(std::string_view key) {
    return "Table/" + std::string(key) + ".bytes";
}

void TableLoader::LoadAllFromDirectory(const std::filesystem::path& root) {
    for (const auto& entry : LoadOrder()) {
        const auto path = root / AssetPath(entry.key);
        std::ifstream in(path, std::ios::binary);
        // Thrown before this table's parser runs, so a file that cannot be opened leaves the
        // table's earlier rows in place.
        if (!in) throw std::runtime_error("cannot open table file " + path.string());
        // Stream-buffer iterators copy every byte, whereas formatted extraction would skip those
        // that look like whitespace.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        entry.parse(bytes);
    }
}

}  // namespace game::Table
