#pragma once

// Race set-up as race flow does it, a finger on the touch pad, and a probe that watches the physics steps.
#include <memory>

#include "game/car/CarEntity.h"
#include "game/car/CarPartHandler.h"
#include "game/car/detectors/CarStableDetector.h"
#include "game/car/driving/CarBrakeAtStart.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/driving/CarJumpAmplify.h"
#include "game/car/driving/CarPenetratePrevent.h"
#include "game/car/driving/CarPosConstrain.h"
#include "game/car/driving/CarRollOverHandler.h"
#include "game/car/driving/CarSpeedLimiter.h"
#include "game/car/driving/CarSpeedUpdater.h"
#include "game/car/driving/CarStabilizer.h"
#include "game/car/input/CarPlayerInput.h"
#include "game/car/wheels/CarWheelLoader.h"
#include "game/car/wheels/CarWheelPhysicMove.h"
#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/core/Framework.h"
#include "game/core/events/OnPlayerDragBeginEventArgs.h"
#include "game/core/events/OnPlayerDragEndEventArgs.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "platform/framework/EventComponent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/events/PointerEventData.h"

namespace car_test {

// On the start point: looks, input and wheel size, held by the start brake.
inline void PlaceOnStart(game::CarEntity* car) {
    if (car->IsPlayer()) {
        car->AddComponent(std::make_shared<game::PlayerCarWheelLoader>());
        car->AddComponent(std::make_shared<game::PlayerCarPartHandler>());
        car->AddComponent(std::make_shared<game::CarPlayerInput>());
    }
    car->AddComponent(std::make_shared<game::CarWheelSizeControl>());
    car->AddComponent(std::make_shared<game::CarBrakeAtStart>());
}

// The race starts: the start brake goes, the common driving set comes.
inline void StartRace(game::CarEntity* car) {
    car->RemoveComponent(game::CarBrakeAtStart::UniqueId());
    car->AddComponent(std::make_shared<game::CarStableDetector>());
    car->AddComponent(std::make_shared<game::CarPosConstrain>());
    car->AddComponent(std::make_shared<game::CarStabilizer>());
    car->AddComponent(std::make_shared<game::CarRollOverHandler>());
    car->AddComponent(std::make_shared<game::CarPenetratePrevent>());
    car->AddComponent(std::make_shared<game::CarWheelPhysicMove>());
    car->AddComponent(std::make_shared<game::CarSpeedUpdater>());
    car->AddComponent(std::make_shared<game::CarSpeedLimiter>());
    car->AddComponent(std::make_shared<game::CarEngine>());
    car->AddComponent(std::make_shared<game::CarJumpAmplify>());
}

// A finger on the touch pad, firing the drag events the pad fires (queued, delivered next framework update).
struct Finger {
    explicit Finger(int id, platform::Vector2 at = {540.0f, 900.0f}) {
        data.pointerId = id;
        data.position = at;
    }
    void Begin() { Fire(game::OnPlayerDragBeginEventArgs::Create(&data)); }
    void MoveBy(float dy) {
        data.position.y += dy;
        Fire(game::OnPlayerDraggingEventArgs::Create(&data));
    }
    void End() { Fire(game::OnPlayerDragEndEventArgs::Create(&data)); }
    static void Fire(platform::GameEventArgs* e) { game::Framework::EventComponent()->Fire(nullptr, e); }

    platform::PointerEventData data;
};

// Runs after every other car component in each physics step and keeps what it saw.
class StepProbe final
    : public game::EntityComponentWithId<StepProbe, game::SpecificEntityComponentBase<game::CarEntity>> {
public:
    int Priority() const override { return 100; }
    bool NeedFixedUpdate() const override { return true; }
    void OnEntityFixedUpdate(float, float) override {
        ++steps;
        velocity = OwnerEntityType()->Rigidbody()->Velocity();
    }
    int steps = 0;
    platform::Vector3 velocity;
};

}  // namespace car_test
