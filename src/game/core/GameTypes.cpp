/*
 * Runs both asset type registrations once per process; the function-local static makes later calls
 * return without repeating them.
 */
#include "game/core/GameTypes.h"

#include "game/core/sound/RegisterSoundMapAndCameraTypes.h"
#include "game/data/settings/RegisterSettingAssetTypes.h"

namespace game {

void RegisterGameTypes() {
    static const bool registered = [] {
        RegisterSettingAssetTypes();
        RegisterSoundMapAndCameraTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace game
