#pragma once

#include <array>
#include <utility>
#include <vector>

#include "game/car/CarComponent.h"
#include "platform/engine/Object.h"
#include "platform/physics/wheel/WheelHit.h"

namespace platform {
class ParticleSystem;
class WheelCollider;
}  // namespace platform

namespace game {

// Dust from the wheels on the main road, a puff where the car lands hard and a dust trail under a nitrogen
// boost. The effects are borrowed from the map's pools and always given back.
class CarDustFx final : public CarComponent<CarDustFx> {
public:
    static constexpr const char* MainRoadGroundTag = "MainRoadGround";
    static constexpr float TouchGroundFxLifetime = 3.0f;
    // Touch-down effects one car may have playing at once (landings within their lifetime); the level's load fills
    // the pool with that many per car.
    static constexpr int TouchGroundFxPerCar = 4;

    struct PlayingTouchGroundFxInfo {
        platform::ObjectRef<platform::ParticleSystem> fx;
        float timer = 0.0f;
    };

    void OnComponentAttach() override;
    void OnComponentDetach() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    const std::vector<PlayingTouchGroundFxInfo>& PlayingTouchGroundFxInfos() const { return playingTouchGroundFxInfos; }
    const std::array<platform::ObjectRef<platform::ParticleSystem>, 4>& WheelDustFx() const { return wheelDustFx; }
    platform::ParticleSystem* NitrogenDustFx() const { return nitrogenDustFx; }

private:
    using WheelAndHit = std::pair<platform::WheelCollider*, platform::WheelHit>;
    const platform::WheelHit* GroundedHitOf(const platform::WheelCollider* wheel) const;

    std::array<platform::ObjectRef<platform::ParticleSystem>, 4> wheelDustFx{};
    platform::ObjectRef<platform::ParticleSystem> nitrogenDustFx;
    bool lastFrameNoWheelGrounded = false;
    std::vector<WheelAndHit> groundedWheelHitMap;  // in wheel order
    std::vector<PlayingTouchGroundFxInfo> playingTouchGroundFxInfos;
    std::vector<std::pair<platform::ObjectRef<platform::WheelCollider>, platform::ObjectRef<platform::ParticleSystem>>>
        wheelDustFxMap;
};

}  // namespace game
