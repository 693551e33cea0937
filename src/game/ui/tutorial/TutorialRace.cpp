/*
 * Reads the current race for the hints, asking IRaceState::Current() anew on each call, so the
 * readers can be polled before a race exists and after it has gone. Each answers absence with a
 * value of its own, null, false, -1 or 0, and callers rely on telling these from real readings.
 */
#include "game/ui/tutorial/TutorialRace.h"

#include <algorithm>
#include <vector>

#include "game/car/CarEntity.h"
#include "game/car/input/CarInputBase.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/IRaceState.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace game {

CarEntity* TutorialRace::PlayerCar() {
    const IRaceState* race = IRaceState::Current();
    return race ? race->PlayerCar() : nullptr;
}

const CarInputBase* TutorialRace::PlayerInput() {
    CarEntity* car = PlayerCar();
    return car ? dynamic_cast<const CarInputBase*>(car->GetComponent(CarInputBase::UniqueId())) : nullptr;
}

bool TutorialRace::PlayerProgress(float& inRace, float& inFinishRoad) {
    const IRaceState* race = IRaceState::Current();
    return race && race->PlayerProgress(inRace, inFinishRoad);
}

float TutorialRace::RaceProgress() {
    float inRace = 0.0f, inFinishRoad = 0.0f;
    // -1 rather than 0, so a caller can tell an unmeasured race from a car at the very start.
    return PlayerProgress(inRace, inFinishRoad) ? inRace : -1.0f;
}

float TutorialRace::FinishRoadProgress() {
    float inRace = 0.0f, inFinishRoad = 0.0f;
    return PlayerProgress(inRace, inFinishRoad) ? inFinishRoad : -1.0f;
}

float TutorialRace::MaxAiProgressInRace() {
    const IRaceState* race = IRaceState::Current();
    if (!race) return 0.0f;
    // Asked every frame of a stretch: reuse the buffers.
    static std::vector<float> inRace, inFinishRoad;
    // The static buffers still hold the previous call's values.
    inRace.clear();
    inFinishRoad.clear();
    race->AiProgress(inRace, inFinishRoad);
    // Starting from 0 covers an empty list and hides negative values: 0.2, 0.45 and 0.3 give 0.45,
    // a lone -0.1 gives 0.
    float best = 0.0f;
    for (float p : inRace)
        best = std::max(best, p);
    return best;
}

bool TutorialRace::AnyWheelGrounded(const CarEntity& car) {
    const CarWheels* wheels = car.Wheels();
    if (!wheels) return false;
    for (const auto& wheel : wheels->AllPhysicsWheels())
        if (wheel && wheel->IsGrounded()) return true;
    return false;
}

}  // namespace game
