/*
 * Advance turns elapsed time into a new percent of the path, settles any overshoot by the wrap
 * mode, and lets Place write the sampled pose to the transform. Update and FixedUpdate both lead
 * to Advance, and updateInFixedStep decides which of the two does.
 */
#include "platform/splines/SplineFollower.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

void SplineFollower::SetPercent(double p) {
    percent = p < 0.0 ? 0.0 : (p > 1.0 ? 1.0 : p);
    Place();
}

void SplineFollower::Update() {
    if (!updateInFixedStep) Advance(Time::DeltaTime());
}

void SplineFollower::FixedUpdate() {
    if (updateInFixedStep) Advance(Time::FixedDeltaTime());
}

void SplineFollower::Place() {
    SplinePath* path = spline.Get();
    if (!path) return;
    const SplineSample s = path->Evaluate(percent);
    if (applyRotation) {
        const Vector3 forward = direction == SplineDirection::Forward ? s.forward : s.forward * -1.0f;
        transform()->SetPositionAndRotation(s.position, Quaternion::LookRotation(forward));
    } else {
        transform()->SetPosition(s.position);
    }
}

void SplineFollower::Advance(float dt) {
    SplinePath* path = spline.Get();
    if (!path || !playing || dt <= 0.0f) return;
    const float length = path->Length();
    if (length <= 0.0f) return;
    // Metres travelled over length give a fraction: from 0.95 at speed 2 for 0.5 s on a 10 m path,
    // p is 1.05. Clamp then makes it 1, Loop 0.05 and PingPong 0.95 heading backward.
    double p = percent + double(speed * dt) / length * static_cast<int>(direction);
    bool ended = false;
    // Travel wraps by itself, so on a closed path wrapMode is not consulted and onEndReached does
    // not run.
    if (path->IsClosed()) {
        p = path->Travel(percent, speed * dt, direction);
    } else if (p > 1.0 || p < 0.0) {
        ended = true;
        switch (wrapMode) {
            case SplineWrapMode::Clamp:
                p = p > 1.0 ? 1.0 : 0.0;
                break;
            case SplineWrapMode::Loop:
                p = p > 1.0 ? p - 1.0 : p + 1.0;
                break;
            case SplineWrapMode::PingPong:
                p = p > 1.0 ? 2.0 - p : -p;
                direction =
                    direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
                break;
        }
    }
    // A step longer than the path can still be out of range after one wrap: 2.5 loops to 1.5 and
    // is held at 1.
    percent = p < 0.0 ? 0.0 : (p > 1.0 ? 1.0 : p);
    Place();
    if (ended && wrapMode == SplineWrapMode::Clamp) playing = false;
    // Runs last, when percent, pose and playing are settled, so a handler's own Play or SetPercent
    // is not overwritten.
    if (ended && onEndReached) onEndReached();
}

}  // namespace platform

namespace platform {

void SplineFollower::Describe(FieldSet<SplineFollower>& f) {
    f.Field("spline", &SplineFollower::spline)
        .Field("speed", &SplineFollower::speed)
        .Field("wrapMode", &SplineFollower::wrapMode)
        .Field("playing", &SplineFollower::playing)
        .Field("applyRotation", &SplineFollower::applyRotation)
        .Field("updateInFixedStep", &SplineFollower::updateInFixedStep)
        .Field("percent", &SplineFollower::percent);
}

}  // namespace platform
