/*
 * Plays the nitrogen particles for a set time and kicks the car upwards. PlayOn finds or adds the
 * component and calls PlayEffect; updates then count up to the configured duration, stop the
 * emission and ask for removal.
 */
#include "game/car/effects/CarUpgradeEffect.h"

#include <memory>

#include "game/car/CarEntity.h"
#include "game/car/CarSettings.h"
#include "game/data/settings/GameSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void CarUpgradeEffect::PlayEffect() {
    CarEntity* car = OwnerEntityType();
    const auto& setting = CarSettings::Game();
    if (!car->NitrogenFxs().empty()) {
        // Starts the count afresh, so a second upgrade during the flare prolongs it: with a
        // duration of 1 s, one made at 0.6 s ends the flare at about 1.6 s.
        nitrogenTimer = 0.0f;
        for (platform::ParticleSystem* fx : car->NitrogenFxs())
            if (fx && fx->gameObject()->ActiveInHierarchy()) fx->Play(true);
    }
    // The push is drawn anew on each call and is given even to a car without nitrogen effects.
    const float push = platform::Random::Range(setting.MINPushForceWhenCarUpgradeInGarage(),
                                               setting.MAXPushForceWhenCarUpgradeInGarage());
    car->Rigidbody()->AddForce(platform::Vector3::up() * push, platform::ForceMode::Impulse);
}

void CarUpgradeEffect::PlayOn(CarEntity& car) {
    auto* effect = dynamic_cast<CarUpgradeEffect*>(car.GetComponent(UniqueId()));
    if (!effect) {
        auto added = std::make_shared<CarUpgradeEffect>();
        // Taken before the move, after which `added` can no longer be relied on.
        effect = added.get();
        car.AddComponent(std::move(added));
    }
    effect->PlayEffect();
}

void CarUpgradeEffect::OnEntityUpdate(float elapseSeconds, float) {
    nitrogenTimer += elapseSeconds;
    if (nitrogenTimer < CarSettings::Game().NitrogenShowDurationWhenCarUpgradeInGarage()) return;
    for (platform::ParticleSystem* fx : OwnerEntityType()->NitrogenFxs())
        if (fx) fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmitting);
    RemoveSelf();
}

// Clears live particles as well as stopping emission, so a detach in the middle of the flare
// leaves none hanging on the car.
void CarUpgradeEffect::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    for (platform::ParticleSystem* fx : OwnerEntityType()->NitrogenFxs())
        if (fx) fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace game
