#pragma once

#include "game/core/events/GameEventArgsBase.h"

namespace game {

// The player switched the sound on or off.
class OnAudioStatusChangedEventArgs final : public GameEventArgsBase<OnAudioStatusChangedEventArgs> {
public:
    static OnAudioStatusChangedEventArgs* Create(bool isEnable) {
        OnAudioStatusChangedEventArgs* e = Acquire();
        e->isEnable = isEnable;
        return e;
    }

    void Clear() override {}

    bool IsEnable() const { return isEnable; }

private:
    bool isEnable = false;
};

}  // namespace game
