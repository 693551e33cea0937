#pragma once

#include "game/core/systems/SystemBase.h"
#include "game/data/tables/CarTable.h"
#include "platform/tasks/Task.h"

namespace game {

// Exists while the player drives a lent car: offered before the count-down on the first and fourth level of a loop
// (from `canTryCarMinLevel` on), the best locked car the player could already pay for, each car once; after the
// race the player is asked whether to get it, and yes leads to the garage with the car list on that car.
class TryCarSystem final : public SystemWithId<TryCarSystem> {
public:
    void Construct(const Table::CarTable::Value* tryCarValue) { this->tryCarValue = tryCarValue; }

    const Table::CarTable::Value* TryCarValue() const { return tryCarValue; }

    // The offer rule; `tryCarValue` is the car found, even when the answer is no.
    static bool CheckWillShowTryCarWindow(const Table::CarTable::Value*& tryCarValue);
    // The offer before the count-down; completes at once when there is none.
    static platform::Task<> TryShowTryCarWindowAsync();
    // The question after the race: true when the player wants to get the car (the loan then stays for the
    // garage's hand-over); false ends the loan.
    platform::Task<bool> AskPlayerWillingBuyTryCarAsync();
    // In the garage: the car list scrolls to the lent car and selects it; the loan ends.
    platform::Task<> HandleCarSelectInGarageAsync();

private:
    const Table::CarTable::Value* tryCarValue = nullptr;
};

}  // namespace game
