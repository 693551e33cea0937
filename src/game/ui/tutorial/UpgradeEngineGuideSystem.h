#pragma once

#include "game/core/systems/SystemBase.h"
#include "platform/tasks/Task.h"

namespace game {

// A guide to the ready screen's engine upgrade while the engine is at level 1: only that upgrade button is left,
// lifted above the mask with "UPGRADE!" until the player taps it (which buys the upgrade).
class UpgradeEngineGuideSystem final : public SystemWithId<UpgradeEngineGuideSystem> {
public:
    void OnEnable() override;

private:
    platform::Task<> GuideAsync();
};

}  // namespace game
