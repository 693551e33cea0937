#include "game/race/garage/RegisterGarageTypes.h"

#include "game/race/garage/GarageSceneManager.h"
#include "platform/assets/ComponentRegistry.h"

namespace game {

void RegisterGarageTypes() {
    platform::ComponentRegistry::Register<GarageSceneManager>("GarageSceneManager");
}

}  // namespace game
