#include "game/core/sound/RegisterSoundMapAndCameraTypes.h"

#include "game/core/sound/SoundResourceSet.h"
#include "platform/assets/AssetTypeRegistry.h"
#include "platform/render/RegisterRenderComponents.h"

namespace game {

void RegisterSoundMapAndCameraTypes() {
    // Sound sets name clips and map sets name materials: their loaders must be there first.
    platform::RegisterRenderComponents();
    platform::RegisterAssetType<SoundResourceSet>("SoundResourceSet");
}

}  // namespace game
