#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace game {

// Placeholder until the form system lands: the black mask is a wall-clock wait of its fade.
class UIUtility {
public:
    static platform::Task<> ShowBlackMaskAsync(float duration) {
        co_await platform::Delay(duration, platform::DelayType::Realtime);
    }
};

}  // namespace game
