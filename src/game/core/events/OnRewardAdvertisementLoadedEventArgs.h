#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// A rewarded ad is ready to show.
class OnRewardAdvertisementLoadedEventArgs final : public GameEventArgsBase<OnRewardAdvertisementLoadedEventArgs> {
public:
    static OnRewardAdvertisementLoadedEventArgs* Create() {
        OnRewardAdvertisementLoadedEventArgs* e = Acquire();
        return e;
    }

    void Clear() override {}
};

}  // namespace game
