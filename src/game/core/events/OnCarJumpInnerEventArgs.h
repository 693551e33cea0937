#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// A car jumped; fired on the car's own pool only.
class OnCarJumpInnerEventArgs final : public GameEventArgsBase<OnCarJumpInnerEventArgs> {
public:
    static OnCarJumpInnerEventArgs* Create(float jumpVelocity) {
        OnCarJumpInnerEventArgs* e = Acquire();
        e->jumpVelocity = jumpVelocity;
        return e;
    }

    void Clear() override {}

    float JumpVelocity() const { return jumpVelocity; }

private:
    float jumpVelocity = 0.0f;
};

}  // namespace game
