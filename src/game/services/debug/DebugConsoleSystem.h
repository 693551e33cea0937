#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// The console variable of the level jump.
class DebugConsoleVariable {
public:
    static int JumpLevel();
    static void SetJumpLevel(int level);
};

// Registers the testing commands with the on-device debug console.
class DebugConsoleSystem final : public SystemWithId<DebugConsoleSystem> {
public:
    void OnEnable() override;
};

}  // namespace game
