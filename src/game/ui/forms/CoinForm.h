#pragma once

#include <functional>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Vector3.h"

namespace game {

// The coin and diamond counters, the one place a reward is paid. This version credits a reward at once, with
// no flight.
class CoinForm final : public GameUIFormLogicWithId<CoinForm> {
public:
    static void Describe(platform::FieldSet<CoinForm>& f) { f.Base<GameUIFormLogic>(); }

    // Credits the coins and diamonds, then calls `onComplete` (may be null).
    void BurstCoinAndDiamondAnimation(int coinCount, int diamondCount, platform::Vector3 burstPoint,
                                      std::function<void()> onComplete);
};

}  // namespace game
