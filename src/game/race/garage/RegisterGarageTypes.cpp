#include "game/race/garage/RegisterGarageTypes.h"

#include "game/race/garage/GarageSceneManager.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/render/Camera.h"

namespace game {

void RegisterGarageTypes() {
    platform::ComponentRegistry::Register<GarageSceneManager>("GarageSceneManager");
    // On the iPhone a full-screen ad takes the screen: the garage camera stops drawing until it ends.
    AdvertisementSystem::garageCameraPauseHook = [](bool paused) {
        GarageSceneManager* garage = GarageSceneManager::Current();
        if (garage && garage->Camera()) garage->Camera()->SetEnabled(!paused);
    };
}

}  // namespace game
