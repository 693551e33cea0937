/*
 * Turns the mirroring of one water stretch on and off as the player's car nears or leaves it along
 * z. Once the road piece is in place, the reflection for its height is prepared; from then on each
 * update compares the car's distance with the active area. Going active takes one counted
 * reference to a shared reflection texture, and going inactive or hiding gives it back, with
 * activeFunction keeping the two in pairs.
 */
#include "game/course/water/Water.h"

#include <cmath>

#include "game/core/IRaceState.h"
#include "game/core/entity/ICarCourseControl.h"
#include "game/course/water/WaterReflectionSystem.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace game {

namespace {

const int ReflectionMap = platform::Shader::PropertyToID("_ReflectionMap");

}  // namespace

void Water::Describe(platform::FieldSet<Water>& f) {
    f.Base<RoadElement>()
        .Field("meshFilter", &Water::meshFilter)
        .Field("meshRenderer", &Water::meshRenderer)
        .Field("activeAreaSizeHandler", &Water::activeAreaSizeHandler)
        .Field("minWheelSizeMaxSpeedDecrease", &Water::minWheelSizeMaxSpeedDecrease)
        .Field("maxWheelSizeMaxSpeedDecrease", &Water::maxWheelSizeMaxSpeedDecrease);
}

// Does nothing without a player's car or an active area, so the water then keeps the state it had.
void Water::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    if (!isPositionMoved || !activeAreaSizeHandler) return;
    const IRaceState* race = IRaceState::Current();
    const ICarCourseControl* control = ICarCourseControl::Current();
    const CarEntity* player = race && control ? race->PlayerCar() : nullptr;
    if (!player) return;
    // Only the gap along world z counts, against half the area's z scale: with a scale of 40 the
    // water is active up to and including 20 on either side of the handler.
    const float distance = std::fabs(activeAreaSizeHandler->Position().z - control->CarTransform(player)->Position().z);
    if (distance <= activeAreaSizeHandler->LocalScale().z * 0.5f)
        ActiveWater();
    else
        DeActiveWater();
}

void Water::ActiveWater() {
    // Runs on every update in range, so without this guard each frame would take another
    // reference.
    if (activeFunction) return;
    activeFunction = true;
    WaterReflectionSystem* reflections = WaterReflectionSystem::Get();
    std::shared_ptr<platform::RenderTexture> texture =
        reflections ? reflections->RequestReflectionTextureAtHeight(cacheTransform->Position().y) : nullptr;
    if (meshRenderer)
        if (std::shared_ptr<platform::Material> material = meshRenderer->material())
            material->SetTexture(ReflectionMap, texture);
}

// Safe to call twice, since only the call that clears the flag gives the reference back.
void Water::DeActiveWater() {
    if (!activeFunction) return;
    activeFunction = false;
    if (WaterReflectionSystem* reflections = WaterReflectionSystem::Get())
        reflections->ReleaseReflectionTextureAtHeight(cacheTransform->Position().y);
}

void Water::OnRoadPositionMoved() {
    RoadElement::OnRoadPositionMoved();
    // The reflection for this height is made now, while the course loads, not when the player's car comes near.
    if (WaterReflectionSystem* reflections = WaterReflectionSystem::Get(); reflections && cacheTransform)
        reflections->PrepareActorAtHeight(cacheTransform->Position().y);
    // Ready before the player's car comes near: the material's own copy with its reflection slot.
    if (meshRenderer)
        if (std::shared_ptr<platform::Material> material = meshRenderer->material();
            material && !material->HasProperty(ReflectionMap))
            material->SetTexture(ReflectionMap, nullptr);
}

void Water::OnHide() {
    RoadElement::OnHide();
    DeActiveWater();
}

}  // namespace game
