/*
 * Carries the applied quality level and its configuration to listeners, in an object that Create
 * acquires and fills. QualitySystem fires it after each level it applies.
 */
#pragma once

#include "game/core/events/GameEventArgsBase.h"
#include "game/data/settings/QualitySetting.h"

namespace game {

// A render quality level was applied.
class OnQualityLevelChangedEventArgs final : public GameEventArgsBase<OnQualityLevelChangedEventArgs> {
public:
    static OnQualityLevelChangedEventArgs* Create(int level,
                                                  const game::Setting::QualitySetting::QualityConfig* config) {
        OnQualityLevelChangedEventArgs* e = Acquire();
        e->qualityLevel = level;
        e->qualityConfig = config;
        return e;
    }

    // Drops the borrowed pointer; the level may stay, since Create overwrites both fields.
    void Clear() override { qualityConfig = nullptr; }

    int QualityLevel() const { return qualityLevel; }
    const game::Setting::QualitySetting::QualityConfig* QualityConfig() const { return qualityConfig; }

private:
    int qualityLevel = 0;
    // Not owned: QualitySystem passes a pointer into its own list.
    const game::Setting::QualitySetting::QualityConfig* qualityConfig = nullptr;
};

}  // namespace game
