#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/routines/Routine.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class Object;

// A handle to a running tween. Setters chain and do nothing once the tween has ended (completed or killed), so a
// handle may be kept and tested safely: `IsActive()` is false from then on.
//
//   Tweens::Scale(window, 1.0f, 0.3f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([this] { ... });
class Tween {
public:
    Tween() = default;

    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const { return Live() && !core->paused; }

    Tween& SetEase(Ease ease);
    // Eases by a curve over time 0..1 instead.
    Tween& SetEase(AnimationCurve curve);
    // True: run on unscaled time, so it plays while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // Total cycles, -1 for ever; Yoyo runs every second cycle backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before it starts; start values are read when it starts.
    Tween& SetDelay(float seconds);
    // Ties a value tween to an object: killed with Kill(object), and quietly when the object is destroyed.
    Tween& SetTarget(const Object* object);
    // Starts from this value instead of the current one.
    Tween& From(Vector4 value);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    // Runs once, when the tween reaches its end (or Kill(true)); never after a plain Kill().
    Tween& OnComplete(std::function<void()> fn);
    // Runs once when the tween ends in any way.
    Tween& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    // Ends the tween; with `complete` it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    float Duration() const;
    // Seconds played in the current cycle.
    float Elapsed() const;
    int CompletedLoops() const;

    // Completes when the tween ends, whether completed or killed (a killed tween never leaves a waiter hanging).
    Task<void> AsTask();
    // For routines: `co_yield Tween::WaitForCompletion(t);` goes on once the tween has ended.
    static Routine WaitForCompletion(Tween tween);

    bool operator==(const Tween& o) const { return core == o.core && generation == o.generation; }

private:
    friend class TweenManager;
    Tween(detail::TweenCore* c) : core(c), generation(c ? c->generation : 0) {}
    detail::TweenCore* Live() const { return core && core->active && core->generation == generation ? core : nullptr; }
    detail::TweenCore* core = nullptr;
    std::uint32_t generation = 0;
};

}  // namespace platform
