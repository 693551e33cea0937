#include "game/data/PropertyUpgradePrice.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/tables/UpgradePriceTable.h"

namespace game {

int PropertyUpgradePrice(int propertyLevel) {
    const auto& rows = Table::UpgradePriceTable::valueList;
    if (rows.empty()) throw std::runtime_error("UpgradePrice表没有数据,请检查");
    // The level comes from the save: an edited or broken one must not index before the first row.
    const std::size_t level = static_cast<std::size_t>(std::max(propertyLevel, 1));
    return level <= rows.size() ? rows[level - 1]->Price : rows.back()->Price;
}

}  // namespace game
