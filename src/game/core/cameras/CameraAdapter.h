#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace game {

// Keeps the camera on its object at the game's 9:16 picture on wider screens: a centred viewport with bars left
// and right. Acts once, when the object wakes.
class CameraAdapter final : public platform::Behaviour {
public:
    static constexpr float kLayoutAspect = 9.0f / 16.0f;

    void Awake() override;

    static void Describe(platform::FieldSet<CameraAdapter>&);
};

}  // namespace game
