#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// The count-down before a race has ended.
class OnStartCountDownCompleteEventArgs final : public GameEventArgsBase<OnStartCountDownCompleteEventArgs> {
public:
    static OnStartCountDownCompleteEventArgs* Create() {
        OnStartCountDownCompleteEventArgs* e = Acquire();
        return e;
    }

    void Clear() override {}
};

}  // namespace game
