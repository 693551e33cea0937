/*
 * Gives two asset types and three components the names that assets know them by, once the render
 * and UI types they build on are registered.
 */
#include "game/startup/RegisterSoundMapAndCameraTypes.h"

#include "game/core/cameras/CameraAdapter.h"
#include "game/core/cameras/GameMainCamera.h"
#include "game/core/cameras/RectTransformNotchAdapter.h"
#include "game/services/map/MapResourceSet.h"
#include "game/services/sound/SoundResourceSet.h"
#include "platform/assets/AssetTypeRegistry.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/runtime/RegisterRenderComponents.h"
#include "platform/ui/RegisterUIComponents.h"

namespace game {

// RegisterGameTypes has already called both platform functions by the time it gets here, so they
// must bear a second call.
void RegisterSoundMapAndCameraTypes() {
    // Sound sets name clips, map sets name materials, effect templates and flag sprites: their loaders first.
    platform::RegisterRenderComponents();
    platform::RegisterUIComponents();
    platform::RegisterAssetType<SoundResourceSet>("SoundResourceSet");
    // The string leaves out the Setting namespace: assets go by this name, not by the C++ one.
    platform::RegisterAssetType<Setting::MapResourceSet>("MapResourceSet");
    platform::ComponentRegistry::Register<GameMainCamera>("GameMainCamera");
    platform::ComponentRegistry::Register<CameraAdapter>("CameraAdapter");
    platform::ComponentRegistry::Register<RectTransformNotchAdapter>("RectTransformNotchAdapter");
}

}  // namespace game
