#include "game/core/GameTypes.h"

#include "game/data/settings/RegisterSettingAssetTypes.h"

namespace game {

void RegisterGameTypes() {
    static const bool registered = [] {
        RegisterSettingAssetTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace game
