/*
 * Registers the platform's component types first and the game's own types after them, in one pass
 * that later calls skip.
 */
#include "game/startup/GameTypes.h"

#include "game/car/RegisterCarComponents.h"
#include "game/course/RegisterCourseComponents.h"
#include "game/data/settings/RegisterSettingAssetTypes.h"
#include "game/race/garage/RegisterGarageTypes.h"
#include "game/startup/RegisterSoundMapAndCameraTypes.h"
#include "game/ui/RegisterUIFormTypes.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/runtime/RegisterRenderComponents.h"
#include "platform/ui/RegisterUIComponents.h"

namespace game {

void RegisterGameTypes() {
    // The initialiser of a function-local static runs once, and a concurrent caller waits for it
    // to finish. If a step throws, the static stays unset and the next call starts the list over.
    static const bool registered = [] {
        platform::RegisterPhysicsComponents();
        platform::RegisterRenderComponents();
        platform::RegisterUIComponents();
        RegisterSettingAssetTypes();
        RegisterSoundMapAndCameraTypes();
        RegisterCourseComponents();
        RegisterCarComponents();
        RegisterUIFormTypes();
        RegisterGarageTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace game
