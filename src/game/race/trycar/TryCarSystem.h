#pragma once

#include "game/core/systems/SystemBase.h"
#include "platform/tasks/Task.h"

namespace game {

// Stand-in until the try car lands: never offers a car.
class TryCarSystem final : public SystemWithId<TryCarSystem> {
public:
    // Completes at once: no car is offered.
    static platform::Task<> TryShowTryCarWindowAsync() { co_return; }
    // No car was lent, so nothing to buy.
    platform::Task<bool> AskPlayerWillingBuyTryCarAsync() { co_return false; }
    platform::Task<> HandleCarSelectInGarageAsync() { co_return; }
};

}  // namespace game
