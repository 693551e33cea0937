#pragma once

#include <cstdint>
#include <functional>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/splines/SplinePath.h"

namespace platform {

enum class SplineWrapMode : std::uint8_t { Clamp = 0, Loop = 1, PingPong = 2 };

// Moves its object along a path at `speed` metres per second of game time: Clamp stops at the end, Loop starts
// over (a closed path simply goes round), PingPong turns at either end.
class SplineFollower final : public Behaviour {
public:
    ObjectRef<SplinePath> spline;
    float speed = 2.0f;
    SplineWrapMode wrapMode = SplineWrapMode::Clamp;
    bool playing = true;
    bool applyRotation = true;
    bool updateInFixedStep = false;
    double percent = 0.0;
    SplineDirection direction = SplineDirection::Forward;
    // Runs when a Clamp follower reaches its end, and on every turn or restart of the others.
    std::function<void()> onEndReached;

    void Play() { playing = true; }
    void Pause() { playing = false; }
    // Jumps to a percent and places the object there.
    void SetPercent(double p);

    void Update() override;
    void FixedUpdate() override;

    static void Describe(FieldSet<SplineFollower>& f);

private:
    void Advance(float dt);
    void Place();
};

}  // namespace platform
