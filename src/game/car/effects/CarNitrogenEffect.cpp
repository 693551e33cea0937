/*
 * Runs a boost as a countdown. Attaching fills the timer with the car's whole duration and starts
 * the particles, updates take the elapsed time off it, and at zero the component asks for its own
 * removal; detaching stops the particles.
 */
#include "game/car/effects/CarNitrogenEffect.h"

#include <algorithm>

#include "game/car/CarEntity.h"
#include "game/car/input/CarPlayerInput.h"
#include "game/data/GameDataSystem.h"
#include "game/data/tables/BoostTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/services/sound/SoundUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

float CarNitrogenEffect::NitrogenDuration() const {
    GameDataSystem* data = GameDataSystem::Get();
    int level = 0;
    if (data)
        level = OwnerEntityType()->IsPlayer() ? data->BoostLevel()
                                              : Table::LevelTable::GetValueOrThrErr(data->Level()).BoostLevelBaseLine;
    // Caps the level at the table's last index: with 5 rows, level 7 looks up 4. Without a data
    // system the level stays 0.
    const int last = static_cast<int>(Table::BoostTable::valueList.size()) - 1;
    return Table::BoostTable::GetValueOrThrErr(std::min(level, last)).NitrogenDuration;
}

void CarNitrogenEffect::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    timer = NitrogenDuration();
    for (platform::ParticleSystem* fx : OwnerEntityType()->NitrogenFxs())
        if (fx && fx->gameObject()->ActiveInHierarchy()) fx->Play(true);
    // The lookup uses CarInputBase's id because inputs register under that one, not under their
    // own class.
    if (GetEntityComponent<CarPlayerInput>(CarInputBase::UniqueId())) SoundUtility::PlaySound(NitrogenStartSoundId);
}

void CarNitrogenEffect::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    // StopEmitting lets particles already in the air live out their time, so the flame fades
    // rather than vanishing.
    for (platform::ParticleSystem* fx : OwnerEntityType()->NitrogenFxs())
        if (fx && fx->gameObject()->ActiveInHierarchy())
            fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmitting);
}

void CarNitrogenEffect::OnEntityUpdate(float elapseSeconds, float) {
    timer -= elapseSeconds;
    if (timer <= 0.0f) RemoveSelf();
}

}  // namespace game
