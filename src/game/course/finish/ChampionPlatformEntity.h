#pragma once

#include <array>
#include <optional>

#include "game/core/entity/GameEntityLogic.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Collider;
class Transform;
}  // namespace platform

namespace game {

class CarEntity;

// The finale winner's platform, below the end of road 0: it moves under the winning car until the car touches
// it, then holds still, slows the car and announces the landing.
class ChampionPlatformEntity final : public GameEntityLogic {
public:
    bool NeedEntityComponent() const override { return false; }

    // Height of the platform below the finish piece's entrance (negative is down).
    float HeightOffset() const { return heightOffset; }
    bool StopMove() const { return stopMove; }

    void OnShow(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // A collider of `targetCar` is in the landing box (triggers ignored).
    bool DetectCarUpdate(const CarEntity* targetCar) const;

    static void Describe(platform::FieldSet<ChampionPlatformEntity>& f);

private:
    static inline std::array<platform::Collider*, 10> cacheColliders{};

    float heightOffset = -20.0f;
    platform::Transform* detectCarArea = nullptr;
    float defaultHeight = 0.0f;
    std::optional<platform::Vector3> originPosition;
    bool stopMove = false;
};

}  // namespace game
