/*
 * Runs tweens from a pool of cores: Create takes a core from freeList or storage and appends it to
 * alive, Update steps the live ones, and Compact hands ended ones back. Step waits out the delay,
 * has StartCore read the start value, works out the cycle and eased fraction, and passes it to
 * Apply, which writes to the target. Natural ends and kills both go through Finish, which only
 * marks the core as ended, so it stays in alive until Compact. Since callbacks may kill or create
 * tweens, the loops and steps check the core's state again after running them.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenTargets.h"

namespace platform {

// Read by Create, so a change affects only tweens made afterwards.
Ease TweenManager::defaultEase = Ease::OutQuad;

using detail::TweenCore;
using detail::TweenKind;

namespace {
// Frame deltas are floats: 60 steps of 1/60 s may fall a hair short of 1 s, and a 1 s tween must still end on the
// 60th frame.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

// Dropping the callbacks frees whatever they captured, while clear() lets the path vectors keep
// their capacity for the next tween. The ease is not reset because Create sets it.
void detail::TweenCore::ResetForReuse() {
    active = started = paused = unscaled = fromSet = completing = false;
    kind = TweenKind::Interval;
    target = nullptr;
    key = nullptr;
    life.reset();
    duration = delay = elapsed = 0.0f;
    loops = 1;
    loopsDone = 0;
    loopType = LoopType::Restart;
    curve.reset();
    getter = nullptr;
    setter = nullptr;
    intSetter = nullptr;
    pathType = PathType::Linear;
    pathResolution = 10;
    waypoints.clear();
    samples.clear();
    sampleDistances.clear();
    onStart = onUpdate = onComplete = onKill = nullptr;
    done.reset();
}

// Managers nest: each remembers the one before it and the destructor puts that back, so they must
// be destroyed in reverse order of creation.
TweenManager::TweenManager() : previous(current) {
    current = this;
}

TweenManager::~TweenManager() {
    current = previous;
}

TweenManager& TweenManager::Current() {
    if (!current) throw std::logic_error("no tween manager: tweens need a running engine");
    return *current;
}

TweenCore& TweenManager::Create(TweenKind kind, void* target, const void* key, std::shared_ptr<detail::ObjectLife> life,
                                float duration) {
    TweenCore* core;
    if (!freeList.empty()) {
        core = freeList.back();
        freeList.pop_back();
    } else {
        // Cores are allocated one by one, so their addresses hold when storage grows; handles,
        // alive and freeList keep plain pointers to them.
        storage.push_back(std::make_unique<TweenCore>());
        core = storage.back().get();
    }
    core->kind = kind;
    core->target = target;
    core->key = key;
    core->life = std::move(life);
    // Negative durations become 0, which Step treats as finished on its first run.
    core->duration = duration > 0.0f ? duration : 0.0f;
    core->ease = defaultEase;
    core->active = true;
    alive.push_back(core);
    return *core;
}

float TweenManager::EaseAt(const TweenCore& core, float t) {
    if (core.curve) return core.curve->Evaluate(t);
    return Easing::Evaluate(core.ease, t);
}

namespace {
Vector4 V4(Vector3 v) {
    return Vector4(v.x, v.y, v.z, 0.0f);
}
Vector3 V3(Vector4 v) {
    return Vector3(v.x, v.y, v.z);
}
Vector4 V4(Color c) {
    return Vector4(c.r, c.g, c.b, c.a);
}
// Not clamped, so overshooting eases carry through: from 0 to 10 at 1.1 gives 11.
Vector4 LerpV4(Vector4 a, Vector4 b, float t) {
    return Vector4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
}
}  // namespace

void TweenManager::StartCore(TweenCore& c) {
    // Set before OnStart runs, so a Kill(true) from that callback does not start the tween a
    // second time.
    c.started = true;
    // Interval and Int tweens have no target to read, so they keep the from they already hold.
    Vector4 start = c.from;
    switch (c.kind) {
        case TweenKind::Interval:
        case TweenKind::Int:
            break;
        case TweenKind::Position:
            start = V4(static_cast<Transform*>(c.target)->Position());
            break;
        case TweenKind::LocalPosition:
            start = V4(static_cast<Transform*>(c.target)->LocalPosition());
            break;
        case TweenKind::LocalScale:
            start = V4(static_cast<Transform*>(c.target)->LocalScale());
            break;
        case TweenKind::Rotation:
            c.fromRotation = static_cast<Transform*>(c.target)->Rotation();
            break;
        case TweenKind::LocalRotation:
            c.fromRotation = static_cast<Transform*>(c.target)->LocalRotation();
            break;
        case TweenKind::Alpha:
            start.x = static_cast<IAlphaTarget*>(c.target)->GetAlpha();
            break;
        case TweenKind::ColorAlpha:
            start.x = static_cast<IColorTarget*>(c.target)->GetColor().a;
            break;
        case TweenKind::Color:
            start = V4(static_cast<IColorTarget*>(c.target)->GetColor());
            break;
        case TweenKind::Fill:
            start.x = static_cast<IFillTarget*>(c.target)->GetFillAmount();
            break;
        case TweenKind::Volume:
            start.x = static_cast<AudioSource*>(c.target)->volume;
            break;
        case TweenKind::Value:
            start = c.getter();
            break;
        case TweenKind::Path:
        case TweenKind::LocalPath: {
            auto* t = static_cast<Transform*>(c.target);
            start = V4(c.kind == TweenKind::Path ? t->Position() : t->LocalPosition());
            break;
        }
    }
    if (!c.fromSet) c.from = start;
    // The samples depend on the start point, so they can be built only once it is known.
    if (c.kind == TweenKind::Path || c.kind == TweenKind::LocalPath)
        detail::BuildPathSamples(V3(c.from), c.waypoints, c.pathType, c.pathResolution, c.samples, c.sampleDistances);
    if (c.onStart) c.onStart();
}

void TweenManager::Apply(TweenCore& c, float e) {
    const Vector4 v = LerpV4(c.from, c.to, e);
    switch (c.kind) {
        case TweenKind::Interval:
            break;
        case TweenKind::Position:
            static_cast<Transform*>(c.target)->SetPosition(V3(v));
            break;
        case TweenKind::LocalPosition:
            static_cast<Transform*>(c.target)->SetLocalPosition(V3(v));
            break;
        case TweenKind::LocalScale:
            static_cast<Transform*>(c.target)->SetLocalScale(V3(v));
            break;
        case TweenKind::Rotation:
            static_cast<Transform*>(c.target)->SetRotation(Quaternion::SlerpUnclamped(c.fromRotation, c.toRotation, e));
            break;
        case TweenKind::LocalRotation:
            static_cast<Transform*>(c.target)->SetLocalRotation(
                Quaternion::SlerpUnclamped(c.fromRotation, c.toRotation, e));
            break;
        case TweenKind::Alpha:
            static_cast<IAlphaTarget*>(c.target)->SetAlpha(v.x);
            break;
        case TweenKind::ColorAlpha: {
            auto* t = static_cast<IColorTarget*>(c.target);
            // Reads the colour afresh each time, so red, green and blue set by others during the
            // fade are kept.
            Color col = t->GetColor();
            col.a = v.x;
            t->SetColor(col);
            break;
        }
        case TweenKind::Color:
            static_cast<IColorTarget*>(c.target)->SetColor(Color(v.x, v.y, v.z, v.w));
            break;
        case TweenKind::Fill:
            static_cast<IFillTarget*>(c.target)->SetFillAmount(v.x);
            break;
        case TweenKind::Volume:
            // An ease such as OutBack goes past 1, so the volume is held to 0..1.
            static_cast<AudioSource*>(c.target)->volume = Mathf::Clamp01(v.x);
            break;
        case TweenKind::Value:
            c.setter(v);
            break;
        case TweenKind::Int:
            // Rounds to nearest instead of cutting off, so 2.6 reports 3.
            if (c.intSetter) c.intSetter(static_cast<int>(std::lround(v.x)));
            break;
        case TweenKind::Path:
        case TweenKind::LocalPath: {
            // Paths are clamped as well: an overshooting ease rests at the path's end rather than
            // going beyond it.
            Vector3 p = detail::PathPointAt(c.samples, c.sampleDistances, Mathf::Clamp01(e));
            auto* t = static_cast<Transform*>(c.target);
            if (c.kind == TweenKind::Path)
                t->SetPosition(p);
            else
                t->SetLocalPosition(p);
            break;
        }
    }
}

// Ends the tween in a fixed order: mark it, run OnComplete if wanted, then OnKill, and last
// complete the task. A callback that kills through the old handle finds nothing live. The core is
// not put on the free list here, so a tween created by a callback cannot take it over while it is
// still in use.
void TweenManager::Finish(TweenCore& c, bool runComplete) {
    c.active = false;
    ++c.generation;  // handles go stale before any callback can ask
    if (runComplete && c.onComplete) c.onComplete();
    if (c.onKill) c.onKill();
    if (c.done) c.done->TrySetResult();
}

void TweenManager::Step(TweenCore& c, float dt) {
    if (c.delay > 0.0f) {
        c.delay -= dt;
        if (c.delay > kTimeEpsilon) return;
        // Time left over from the delay goes into the tween: a delay of 0.010 and a step of 0.016
        // start it 0.006 in.
        dt = c.delay < 0.0f ? -c.delay : 0.0f;
        c.delay = 0.0f;
    }
    // Kept to recognise, after a callback, that this core still runs the same tween.
    const std::uint32_t generation = c.generation;
    if (!c.started) {
        StartCore(c);
        if (!c.active || c.generation != generation) return;  // killed by its OnStart
    }
    c.elapsed += dt;
    bool finished = false;
    // Without a length there is nothing to divide by or loop over, so the tween ends in this step,
    // even with endless loops.
    if (c.duration <= 0.0f) {
        finished = true;
    } else {
        // Carries the excess into the next cycle, so a long frame can pass several: duration 1, 3
        // loops and 2.5 elapsed leave 0.5 with loopsDone 2. The final cycle is not counted here,
        // so loopsDone ends at loops - 1.
        while (c.elapsed >= c.duration - kTimeEpsilon && (c.loops < 0 || c.loopsDone + 1 < c.loops)) {
            c.elapsed = c.elapsed > c.duration ? c.elapsed - c.duration : 0.0f;
            ++c.loopsDone;
        }
        finished = c.loops >= 0 && c.elapsed >= c.duration - kTimeEpsilon;
        if (finished) c.elapsed = c.duration;
    }
    const float t = c.duration > 0.0f ? Mathf::Clamp01(c.elapsed / c.duration) : 1.0f;
    // Cycles count from 0, so odd ones run back. The fraction is mirrored before easing: 0.25 of
    // the way through such a cycle is eased at 0.75.
    const bool backwards = c.loopType == LoopType::Yoyo && (c.loopsDone % 2 == 1);
    Apply(c, EaseAt(c, backwards ? 1.0f - t : t));
    if (c.onUpdate) {
        c.onUpdate();
        if (!c.active || c.generation != generation) return;
    }
    if (finished) Finish(c, true);
}

void TweenManager::KillCore(TweenCore& c, bool complete) {
    // The completing flag makes a nested kill, from OnStart or a setter called below, do nothing,
    // so Finish runs once.
    if (!c.active || c.completing) return;
    if (c.life && !c.life->object) complete = false;  // the target is gone: nothing to move to its end
    if (complete) {
        c.completing = true;
        const std::uint32_t generation = c.generation;
        // A tween still in its delay has no start value or path samples yet, and Apply needs them.
        if (!c.started) StartCore(c);
        if (c.active && c.generation == generation) {
            // An even number of Yoyo cycles ends where it began: 2 loops finish at 0, 3 at 1.
            // Endless ones jump to 1.
            const bool endsAtStart = c.loopType == LoopType::Yoyo && c.loops > 0 && c.loops % 2 == 0;
            Apply(c, EaseAt(c, endsAtStart ? 0.0f : 1.0f));
        }
        c.completing = false;
        if (!c.active || c.generation != generation) return;
    }
    Finish(c, complete);
}

void TweenManager::Update() {
    updating = true;
    // The count is fixed beforehand, so tweens created by callbacks first step in the next Update.
    // Indexing stays valid when their arrival makes alive reallocate.
    const std::size_t n = alive.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore& c = *alive[i];
        if (!c.active || c.paused) continue;
        // Must come before Step, which would use the dead target. OnKill still runs, OnComplete
        // does not.
        if (c.life && !c.life->object) {  // target destroyed: end quietly
            Finish(c, false);
            continue;
        }
        const float dt = c.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        Step(c, dt);
    }
    // Cleared first, because Compact returns at once while it is set.
    updating = false;
    Compact();
}

// Moves live cores forward in their order and returns the others to the pool: live, ended, live
// becomes two entries. During Update it does nothing, as shifting entries would upset the loop's
// index.
void TweenManager::Compact() {
    if (updating) return;
    std::size_t w = 0;
    for (std::size_t i = 0; i < alive.size(); ++i) {
        TweenCore* c = alive[i];
        if (c->active) {
            alive[w++] = c;
        } else {
            // The raised generation has to outlive the reset, or an old handle could match the
            // next tween placed in this core.
            const std::uint32_t generation = c->generation;
            c->ResetForReuse();
            c->generation = generation;
            freeList.push_back(c);
        }
    }
    alive.resize(w);
}

int TweenManager::Kill(const void* key, bool complete) {
    // Tweens without a target have a null key, so a null argument must not match them.
    if (!key) return 0;
    int count = 0;
    // Index loop: completions may start new tweens (appended, not killed here).
    const std::size_t n = alive.size();
    for (std::size_t i = 0; i < n; ++i)
        if (alive[i]->active && alive[i]->key == key) {
            KillCore(*alive[i], complete);
            ++count;
        }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    // As in Kill, tweens started by callbacks lie beyond n and survive.
    const std::size_t n = alive.size();
    for (std::size_t i = 0; i < n; ++i)
        if (alive[i]->active) {
            KillCore(*alive[i], complete);
            ++count;
        }
    return count;
}

bool TweenManager::IsTweening(const void* key) const {
    return key &&
           std::any_of(alive.begin(), alive.end(), [key](const TweenCore* c) { return c->active && c->key == key; });
}

// Tests the flag rather than taking the size, since ended cores wait in alive for Compact. Paused
// and delayed tweens count.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(alive.begin(), alive.end(), [](const TweenCore* c) { return c->active; }));
}

}  // namespace platform
