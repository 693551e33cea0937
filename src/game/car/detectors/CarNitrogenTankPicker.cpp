/*
 * Searches a sphere around the detector box each frame and picks at most one nitrogen tank from
 * it. The pick either refreshes the CarNitrogenEffect already on the car or attaches one from the
 * spares, so a second effect is never added beside a running one.
 */
#include "game/car/detectors/CarNitrogenTankPicker.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "game/car/effects/CarNitrogenEffect.h"
#include "game/core/GameLayer.h"
#include "game/core/utility/CommonUtility.h"
#include "game/course/road/NitrogenTank.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {

CarNitrogenTankPicker::CarNitrogenTankPicker() {
    spareBoosts.Prepare();
}

void CarNitrogenTankPicker::OnEntityUpdate(float elapseSeconds, float) {
    CarEntity* car = OwnerEntityType();
    platform::Transform* box = car->CarDeceleratorDetectorSizeHandler();
    if (!box || !car->Rigidbody()) return;
    // A fast car passes a tank within one frame: the sphere reaches as far as the car goes in it.
    const float forwardSpeed = platform::Mathf::Abs(car->Rigidbody()->Velocity().z);
    // At 60 m/s a 0.05 s frame gives a radius of 3 m; at 30 m/s a 0.02 s frame gives 0.6 m, which
    // is raised to 1 m.
    const float radius = std::max(forwardSpeed * elapseSeconds, 1.0f);
    auto& found = Utility::CommonUtility::CacheOneColliderArray;
    if (platform::Physics::OverlapSphereNonAlloc(box->Position(), radius, found, GameLayerMask::NitrogenTank,
                                                 platform::QueryTriggerInteraction::Collide) == 0)
        return;
    platform::GameObject* tankObject = found[0]->gameObject();
    auto* tank = tankObject->GetComponent<NitrogenTank>();
    // An object on the tank layer must carry the script on the same object as its collider; the
    // check comes before the pick and the boost.
    if (!tank) throw std::runtime_error(tankObject->Name() + " 没有脚本 NitrogenTank");
    tank->Pick();
    if (auto* effect = GetEntityComponent<CarNitrogenEffect>(CarNitrogenEffect::UniqueId()))
        effect->RefreshTimer(effect->NitrogenDuration());
    else
        AddEntityComponent(spareBoosts.Take());
}

}  // namespace game
