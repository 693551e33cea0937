#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/PersistenceData.h"

namespace game {

// What a loaded progress record may hold, taken from the tables and settings: a save edited by hand, written by
// another build or damaged on the way can hold a level, a car, a wheel or a part the tables do not know, and every
// launch would then fail at the first lookup. `Mend` brings such a record back into range. It needs no global state,
// so it can run on any decoded record.
struct SaveRules {
    // Upgrade levels far beyond what coins can buy; keeps the level sums and the score bonus within int.
    static constexpr int MaxUpgradeLevel = 10000;

    // Rows of the level table: the levels in play are 1 to rows - 1. Unset: the level is not checked.
    std::optional<int> levelRowCount;
    // Car ids in table order; the first is the starter car. Unset: car ids are not checked.
    std::optional<std::vector<int>> carIds;
    std::optional<std::set<int>> wheelIds;
    std::optional<std::set<int>> partIds;
    // The range of the opponents' distance adjustment (0, its reset value, is always allowed).
    std::optional<std::pair<float, float>> aiDistanceRange;

    // The rules of the loaded tables and settings; a table without rows leaves its ids unchecked.
    static SaveRules FromTables();

    // Mends the record in place and says what it changed, one entry per member ("level 0 -> 1"); empty when the
    // record was in range.
    std::vector<std::string> Mend(PersistenceData& data) const;

    // Replaces every non-finite number with the member's default (a save must never hold one); says which.
    static std::vector<std::string> ReplaceNonFinite(PersistenceData& data);
};

}  // namespace game
