#pragma once

#include "platform/framework/FrameworkComponent.h"

namespace platform {

// The framework's sound component. The game plays its sounds through its own sound system; this stays idle.
class SoundComponent final : public FrameworkComponent {
public:
    int Priority() const override { return 60; }
};

}  // namespace platform
