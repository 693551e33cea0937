#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace game {

// One entry of the sound set: a clip and how it is played.
class SoundProperty {
public:
    int index = 0;  // the sound id the game plays it by
    std::shared_ptr<platform::AudioClip> clip;
    float volume = 1.0f;
    float fadeInTime = 0.0f;   // 0 or less: starts at full volume
    float fadeOutTime = 0.0f;  // 0 or less: stops at once
    bool canDuplicate = false;
    bool isLoop = false;

    int Index() const { return index; }
    const std::shared_ptr<platform::AudioClip>& Clip() const { return clip; }
    float Volume() const { return volume; }
    float FadeInTime() const { return fadeInTime; }
    float FadeOutTime() const { return fadeOutTime; }
    bool CanDuplicate() const { return canDuplicate; }
    bool IsLoop() const { return isLoop; }
};

}  // namespace game
