/*
 * Spawns one wheel model per visual pivot through the entity system and takes the models away
 * again on detach or when the wheel id changes. Attaching asks the derived loader which id to
 * show, and LoadWheels starts one request per pivot. A request finishes in its callback, which
 * parents and turns the model, so the loaded list can fill after LoadWheels has returned. Requests
 * and finished models are tracked separately because unloading has to deal with both.
 */
#include "game/car/wheels/CarWheelLoader.h"

#include <memory>
#include <utility>

#include "game/car/CarEntity.h"
#include "game/car/wheels/CarWheels.h"
#include "game/car/wheels/WheelEntity.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/utility/AssetPathUtility.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/WheelTable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace game {

void CarWheelLoader::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    LoadWheels(GetNeedLoadWheelId());
}

void CarWheelLoader::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    UnloadWheels();
}

void CarWheelLoader::LoadWheels(int wheelId) {
    // Asking for the wheel already shown, or still loading, leaves the models alone.
    if (wheelId == currentWheelId) return;
    // The old models and requests go first; otherwise a late callback could hang an old model
    // beside the new one.
    UnloadWheels();
    currentWheelId = wheelId;
    const auto& record = Table::WheelTable::GetValueOrThrErr(wheelId);
    const std::string path = "Wheel/" + record.EntityName;
    const auto& visuals = OwnerEntityType()->Wheels()->AllVisualWheelTransforms();
    // Shared ownership keeps the flag alive for callbacks that run after this method has returned.
    auto reported = std::make_shared<bool>(false);  // one line for the four wheels
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        platform::Transform* pivot = visuals[i];
        // Left wheels face outwards the other way.
        const bool left = i % 2 == 0;
        const int id = EntityUtility::ShowEntity(
            path, EntityGroupName::Wheel, [this, pivot, left, path, reported](GameEntityLogic* e) {
                auto* wheel = dynamic_cast<WheelEntity*>(e);
                if (!wheel) {
                    // exchange returns the old value while setting the flag, so the first failure
                    // logs and the others stay quiet.
                    if (!std::exchange(*reported, true))
                        platform::Debug::LogError(AssetPathUtility::GetEntityAssetPath(path) +
                                                  ": not a WheelEntity template");
                    return;
                }
                loadedWheelEntities.push_back(wheel);
                wheel->transform()->SetParent(pivot, false);
                Utility::ExtensionUtility::ResetTransformLocal(wheel->transform());
                // Set after the reset so that the reset cannot overwrite it; a left wheel is
                // turned half a circle about the vertical axis.
                wheel->transform()->SetLocalRotation(left ? platform::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                                          : platform::Quaternion::identity());
            });
        loadingIds.push_back(id);
    }
}

void CarWheelLoader::UnloadWheels() {
    for (WheelEntity* wheel : loadedWheelEntities)
        Utility::ExtensionUtility::Hide(wheel);
    loadedWheelEntities.clear();
    // The list holds the ids of finished requests too, since nothing removes an id when its
    // callback runs. Stopping matters because a pending callback holds a pointer to this loader.
    for (int id : loadingIds)
        EntityUtility::TryStopEntityLoading(id);
    loadingIds.clear();
}

int PlayerCarWheelLoader::GetNeedLoadWheelId() {
    GameDataSystem* data = GameDataSystem::Get();
    // Without a data system the car falls back to the default wheel in its table row.
    return data ? data->GetCarEquippedWheelId(OwnerEntityType()->CarId())
                : Table::CarTable::GetValueOrThrErr(OwnerEntityType()->CarId()).DefaultWheelId;
}

}  // namespace game
