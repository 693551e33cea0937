#pragma once

#include <string>
#include <vector>

#include "game/core/systems/SystemBase.h"

namespace game {

// The console variable of the level jump.
class DebugConsoleVariable {
public:
    // The variable's name on the console.
    static const char* JumpLevelName();
    static int JumpLevel();
    static void SetJumpLevel(int level);
};

// Registers the testing commands with the on-device debug console.
class DebugConsoleSystem final : public SystemWithId<DebugConsoleSystem> {
public:
    void OnEnable() override;

    // The actions OnEnable registers, in their order on the console (known before any system exists, so a
    // command line can be checked before the game starts).
    static std::vector<std::string> ActionNames();
    // The integer variables the actions read.
    static std::vector<std::string> VariableNames();
};

}  // namespace game
