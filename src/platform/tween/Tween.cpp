/*
 * Implements the tween handle: each call looks up the pooled core through Live(), and setters only
 * store values there, which TweenManager reads when it next steps the tween. On an ended tween the
 * setters change nothing and the queries return 0.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Object.h"
#include "platform/tween/TweenManager.h"

namespace platform {

namespace {
Task<void> Finished() {
    co_return;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live()) {
        c->ease = ease;
        // A curve takes precedence over the ease in EaseAt, so it has to go for the new ease to
        // show.
        c->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (auto* c = Live()) c->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* c = Live()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Live()) {
        // Any negative count becomes -1, and 0 becomes a single cycle.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Step looks at the delay first, so one set after the start would halt the tween midway.
    if (auto* c = Live(); c && !c->started) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetTarget(const Object* object) {
    if (auto* c = Live()) {
        // The cast yields the address of the most-derived object, so the key is the same whichever
        // base the pointer came through.
        c->key = object ? dynamic_cast<const void*>(object) : nullptr;
        c->life = object ? object->Life() : nullptr;
    }
    return *this;
}

Tween& Tween::From(Vector4 value) {
    // StartCore reads the start value once, so a later one is refused.
    if (auto* c = Live(); c && !c->started) {
        c->from = value;
        c->fromSet = true;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* c = Live()) c->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* c = Live()) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* c = Live()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto* c = Live()) c->onKill = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (auto* c = Live()) c->paused = true;
}

void Tween::Play() {
    if (auto* c = Live()) c->paused = false;
}

void Tween::Kill(bool complete) {
    if (auto* c = Live()) TweenManager::KillCore(*c, complete);
}

float Tween::Duration() const {
    auto* c = Live();
    return c ? c->duration : 0.0f;
}

float Tween::Elapsed() const {
    auto* c = Live();
    return c ? c->elapsed : 0.0f;
}

int Tween::CompletedLoops() const {
    auto* c = Live();
    return c ? c->loopsDone : 0;
}

Task<void> Tween::AsTask() {
    auto* c = Live();
    if (!c) return Finished();
    // Made on first request and shared by later ones; Finish completes it.
    if (!c->done) c->done = std::make_unique<CompletionSource<void>>();
    return c->done->Task();
}

Routine Tween::WaitForCompletion(Tween tween) {
    while (tween.IsActive())
        co_yield NextFrame{};
}

}  // namespace platform
