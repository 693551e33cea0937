/*
 * Requests the sign entity on attach, hangs it on the car's mount point once it is shown, and
 * takes it away on detach. Unload covers both a sign already shown and a request still loading.
 */
#include "game/car/CarNameBillboardLoader.h"

#include "game/car/CarEntity.h"
#include "game/car/NameBillboardEntity.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/utility/AssetPathUtility.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/ExtensionUtility.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace game {

void CarNameBillboardLoader::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    // The callback captures this component, so a pending request has to be stopped when the
    // component is detached.
    loadingId = EntityUtility::ShowEntity("NameBillboard", EntityGroupName::Car, [this](GameEntityLogic* e) {
        auto* billboard = dynamic_cast<NameBillboardEntity*>(e);
        if (!billboard) {
            platform::Debug::LogError(AssetPathUtility::GetEntityAssetPath("NameBillboard") +
                                      ": not a NameBillboardEntity template");
            return;
        }
        loadedBillboard = billboard;
        billboard->transform()->SetParent(OwnerEntityType()->NameBillboardMountPoint(), false);
        // Clearing the local transform after parenting drops any offset the sign brought along.
        Utility::ExtensionUtility::ResetTransformLocal(billboard->transform());
        billboard->SetName(carName);
    });
}

void CarNameBillboardLoader::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    Unload();
}

void CarNameBillboardLoader::Unload() {
    if (loadedBillboard) {
        Utility::ExtensionUtility::Hide(loadedBillboard);
        loadedBillboard = nullptr;
    }
    // The callback does not clear the id, so this also runs after a finished load. The reset makes
    // a second Unload do nothing.
    if (loadingId) {
        EntityUtility::TryStopEntityLoading(*loadingId);
        loadingId.reset();
    }
}

}  // namespace game
