/*
 * Reads the normalized wheel scale from the car's input, derives four multipliers from it, and
 * writes the results to the visual and physics wheels each physics step. The base values come from
 * CarWheels and are never changed here, so the multipliers do not build up from step to step.
 * Without an input component the last multipliers are applied again.
 */
#include "game/car/wheels/CarWheelSizeControl.h"

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/car/input/CarInputBase.h"
#include "game/car/wheels/CarWheels.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

using platform::Mathf;
using platform::Vector3;

void CarWheelSizeControl::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    currentSuspensionDampScale = 1.0f;
}

void CarWheelSizeControl::OnEntityFixedUpdate(float, float) {
    if (const auto* input = GetEntityComponent<CarInputBase>(CarInputBase::UniqueId())) {
        const auto& setting = CarSettings::Common();
        const float n = input->WheelScaleNormalized();
        // The raw input is kept for readers, while the factors below use the clamped copy: an
        // input of 1.2 is reported as 1.2 but sizes the wheel as 1.
        currentWheelScaleNormalize = n;
        const float c = Mathf::Clamp01(n);
        // With limits of 0.5 and 1.5, an input of 0.25 gives a scale of 0.75. The unclamped form
        // cannot overshoot because c already lies between 0 and 1.
        currentWheelScale = Mathf::LerpUnclamped(setting.TireMinScale(), setting.TireMaxScale(), c);
        currentSuspensionDistanceScale = Mathf::LerpUnclamped(setting.MINWheelScaleSuspensionDistanceScale(),
                                                              setting.MAXWheelScaleSuspensionDistanceScale(), c);
        currentSuspensionDampScale = Mathf::LerpUnclamped(setting.MINWheelScaleSuspensionDampScale(),
                                                          setting.MAXWheelScaleSuspensionDampScale(), c);
        currentSpringMaxForceScale =
            Mathf::LerpUnclamped(setting.MINWheelScaleSpringForceScale(), setting.MAXWheelScaleSpringForceScale(), c);
    }
    const CarWheels* wheels = OwnerEntityType()->Wheels();
    const float s = currentWheelScale;
    const Vector3 scale(s, s, s);
    for (platform::Transform* visual : wheels->AllVisualWheelTransforms())
        if (visual) visual->SetLocalScale(scale);

    const auto& all = wheels->AllPhysicsWheels();
    const auto& origins = wheels->PhysicsWheelsOriginLocalPositions();
    const float w = wheels->WheelsWidth();
    for (std::size_t i = 0; i < all.size() && i < origins.size(); ++i) {
        platform::WheelCollider* wheel = all[i];
        if (!wheel) continue;
        // Scaled from the stored base radius, not from the wheel's current one, which already
        // carries the last step's scale.
        wheel->radius = wheels->WheelsRadius() * s;
        wheel->width = w * s;
        wheel->suspensionDistance = wheels->WheelsSuspensionDistance() * currentSuspensionDistanceScale;
        wheel->damper.bumpForce = wheels->WheelsDamperBumpForce() * currentSuspensionDampScale;
        wheel->damper.reboundForce = wheels->WheelsDamperReboundForce() * currentSuspensionDampScale;
        wheel->spring.maxForce = wheels->WheelsSpringMaxForce() * currentSpringMaxForceScale;
        // Narrower wheels move inward by the width they lose, wider ones outward.
        Vector3 o = origins[i];
        // With a width of 0.4 and a scale of 0.5 the wheel loses 0.2, so a wheel at x 0.8 moves to
        // 0.6 and one at -0.8 to -0.6. At a scale of 1.5 the bracket is -0.2 and x 0.8 becomes
        // 1.0. The sign of x picks the side, and zero counts as positive.
        o.x = o.x - (w - s * w) * (o.x >= 0.0f ? 1.0f : -1.0f);
        wheel->transform()->SetLocalPosition(o);
        // The rim's collider object gets the same scale as the visual wheel, so both grow
        // together; a wheel may have none.
        if (platform::GameObject* rim = wheel->RimColliderObject()) rim->transform()->SetLocalScale(scale);
    }
}

}  // namespace game
