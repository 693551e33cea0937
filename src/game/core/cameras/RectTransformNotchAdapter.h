#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace game {

// Keeps a UI panel clear of the top and bottom insets of the screen's safe area on phones with a notch: the
// panel is stretched over its parent and inset by the safe area (the sides are left alone). Acts once, when the
// object wakes.
class RectTransformNotchAdapter final : public platform::Behaviour {
public:
    void Awake() override;

    static void Describe(platform::FieldSet<RectTransformNotchAdapter>&);
};

}  // namespace game
