/*
 * Hands the table row of the picked car from Create to whoever reads the event, until Clear drops
 * it.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"
#include "game/data/tables/CarTable.h"

namespace game {

// The player picked a car in the garage list.
class OnPlayerChangeCarInGarageEventArgs final : public GameEventArgsBase<OnPlayerChangeCarInGarageEventArgs> {
public:
    static OnPlayerChangeCarInGarageEventArgs* Create(const game::Table::CarTable::Value* selectedValue) {
        OnPlayerChangeCarInGarageEventArgs* e = Acquire();
        e->selectedCarValue = selectedValue;
        return e;
    }

    void Clear() override { selectedCarValue = nullptr; }

    const game::Table::CarTable::Value* SelectedCarValue() const { return selectedCarValue; }

private:
    // Borrowed pointer: nothing here frees the row. It is null after Clear and whenever Create was
    // given null.
    const game::Table::CarTable::Value* selectedCarValue = nullptr;
};

}  // namespace game
