/*
 * Makes tweens by filling in cores handed out by the current TweenManager, which advances them
 * later. A factory passes the kind, target, key and life to Create, writes the end value into the
 * core, and returns a handle to it. End values other than rotations and paths share one Vector4,
 * with single numbers in x. Killing and querying go by key, the address of the whole object, so
 * they match whichever interface pointer the tween was made with.
 */
#include "platform/tween/Tweens.h"

#include <stdexcept>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace platform {

using detail::TweenCore;
using detail::TweenKind;

namespace {

// Casts across to Object, so an interface pointer such as IAlphaTarget* yields a life token when
// the object behind it is also an Object. Otherwise, and for a null pointer, the result is null
// and there is no lifetime to watch. The constexpr branch is needed because dynamic_cast from a
// non-polymorphic type does not compile.
template <class T>
std::shared_ptr<detail::ObjectLife> LifeOf(const T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
        const Object* o = dynamic_cast<const Object*>(p);
        return o ? o->Life() : nullptr;
    } else {
        return nullptr;
    }
}

// The target is stored as the address of its T part, while the key is the address of the complete
// object; with multiple inheritance the two can differ. Code that reads the target back must cast
// it to the same T that was passed for this kind.
template <class T>
TweenCore& Make(TweenKind kind, T* target, float duration) {
    if (!target) throw std::invalid_argument("tween target is null");
    return TweenManager::Current().Create(kind, const_cast<void*>(static_cast<const void*>(target)),
                                          Tweens::Key(target), LifeOf(target), duration);
}

Vector4 V4(Vector3 v) {
    return Vector4(v.x, v.y, v.z, 0.0f);
}
Vector4 V4(Color c) {
    return Vector4(c.r, c.g, c.b, c.a);
}

Tween Vector(TweenKind kind, Transform* t, Vector3 to, float duration) {
    TweenCore& c = Make(kind, t, duration);
    c.to = V4(to);
    return TweenManager::Handle(c);
}

// The end is kept as a quaternion, which drops whole turns: 370 degrees ends in the same pose as
// 10.
Tween Rotation(TweenKind kind, Transform* t, Vector3 toEuler, float duration) {
    TweenCore& c = Make(kind, t, duration);
    c.toRotation = Quaternion::Euler(toEuler);
    return TweenManager::Handle(c);
}

// Stores only the raw path. It is not sampled here, because its first point is the position at the
// time the tween starts.
Tween PathTween(TweenKind kind, Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                int resolution) {
    TweenCore& c = Make(kind, t, duration);
    c.waypoints = std::move(waypoints);
    c.pathType = type;
    c.pathResolution = resolution;
    return TweenManager::Handle(c);
}

Tween Scalar(TweenKind kind, void* target, const void* key, std::shared_ptr<detail::ObjectLife> life, float to,
             float duration) {
    // Key and LifeOf have already run on the pointer by now; both accept null, so a null target
    // gets as far as this check and throws here.
    if (!target) throw std::invalid_argument("tween target is null");
    TweenCore& c = TweenManager::Current().Create(kind, target, key, std::move(life), duration);
    c.to = Vector4(to, 0, 0, 0);
    return TweenManager::Handle(c);
}

// Has no target, key or life, so killing by object does not find it unless SetTarget gives it a
// key, and no object's destruction ends it. Whatever the callbacks capture must therefore outlive
// the tween.
Tween Value(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 to, float duration) {
    TweenCore& c = TweenManager::Current().Create(TweenKind::Value, nullptr, nullptr, nullptr, duration);
    c.getter = std::move(getter);
    c.setter = std::move(setter);
    c.to = to;
    return TweenManager::Handle(c);
}

}  // namespace

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    return Vector(TweenKind::Position, t, to, duration);
}
Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    return Vector(TweenKind::LocalPosition, t, to, duration);
}
Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return Vector(TweenKind::LocalScale, t, to, duration);
}
Tween Tweens::Rotate(Transform* t, Vector3 toEuler, float duration) {
    return Rotation(TweenKind::Rotation, t, toEuler, duration);
}
Tween Tweens::LocalRotate(Transform* t, Vector3 toEuler, float duration) {
    return Rotation(TweenKind::LocalRotation, t, toEuler, duration);
}
Tween Tweens::Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return PathTween(TweenKind::Path, t, std::move(waypoints), duration, type, resolution);
}
Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return PathTween(TweenKind::LocalPath, t, std::move(waypoints), duration, type, resolution);
}

// The Fade overloads are chosen by pointer type. For a class that implements both IAlphaTarget and
// IColorTarget the call is ambiguous, and the caller has to cast to one of them.
Tween Tweens::Fade(IAlphaTarget* target, float to, float duration) {
    return Scalar(TweenKind::Alpha, target, Key(target), LifeOf(target), to, duration);
}
Tween Tweens::Fade(IColorTarget* target, float to, float duration) {
    return Scalar(TweenKind::ColorAlpha, target, Key(target), LifeOf(target), to, duration);
}
Tween Tweens::Fade(AudioSource* source, float toVolume, float duration) {
    return Scalar(TweenKind::Volume, source, Key(source), LifeOf(source), toVolume, duration);
}
Tween Tweens::Fill(IFillTarget* target, float to, float duration) {
    return Scalar(TweenKind::Fill, target, Key(target), LifeOf(target), to, duration);
}
Tween Tweens::ToColor(IColorTarget* target, Color to, float duration) {
    TweenCore& c = Make(TweenKind::Color, target, duration);
    c.to = V4(to);
    return TweenManager::Handle(c);
}

// The getter returns the captured number, so the start is fixed when the tween is made. An empty
// onValue is allowed and skipped at each step, leaving a tween that only takes time.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return Value([from] { return Vector4(from, 0, 0, 0); },
                 [f = std::move(onValue)](Vector4 v) {
                     if (f) f(v.x);
                 },
                 Vector4(to, 0, 0, 0), duration);
}

// Writes the start directly and marks it as set, since this kind is given no getter to read it
// from. Both ends pass through float, which holds every whole number exactly only up to
// 16,777,216.
Tween Tweens::Counter(int from, int to, float duration, std::function<void(int)> onValue) {
    TweenCore& c = TweenManager::Current().Create(TweenKind::Int, nullptr, nullptr, nullptr, duration);
    c.from = Vector4(static_cast<float>(from), 0, 0, 0);
    c.fromSet = true;
    c.to = Vector4(static_cast<float>(to), 0, 0, 0);
    c.intSetter = std::move(onValue);
    return TweenManager::Handle(c);
}

// Unlike onValue in Float, the getter and setter of the To overloads are called unchecked; an
// empty one throws std::bad_function_call when it is first used.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Value([g = std::move(getter)] { return Vector4(g(), 0, 0, 0); },
                 [s = std::move(setter)](Vector4 v) { s(v.x); }, Vector4(to, 0, 0, 0), duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration) {
    return Value(
        [g = std::move(getter)] {
            Vector2 v = g();
            return Vector4(v.x, v.y, 0, 0);
        },
        [s = std::move(setter)](Vector4 v) { s(Vector2(v.x, v.y)); }, Vector4(to.x, to.y, 0, 0), duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration) {
    return Value([g = std::move(getter)] { return V4(g()); },
                 [s = std::move(setter)](Vector4 v) { s(Vector3(v.x, v.y, v.z)); }, V4(to), duration);
}
// Colour channels travel as x, y, z, w in the order r, g, b, a; V4 and this setter must keep the
// same order.
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    return Value([g = std::move(getter)] { return V4(g()); },
                 [s = std::move(setter)](Vector4 v) { s(Color(v.x, v.y, v.z, v.w)); }, V4(to), duration);
}

Tween Tweens::Delay(float seconds) {
    return TweenManager::Handle(
        TweenManager::Current().Create(TweenKind::Interval, nullptr, nullptr, nullptr, seconds));
}

// Uses TryCurrent, so that cleanup code can call it when no manager exists; it then reports 0
// tweens killed.
int Tweens::KillKey(const void* key, bool complete) {
    TweenManager* m = TweenManager::TryCurrent();
    return m ? m->Kill(key, complete) : 0;
}

bool Tweens::IsTweeningKey(const void* key) {
    TweenManager* m = TweenManager::TryCurrent();
    return m && m->IsTweening(key);
}

int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::TryCurrent();
    return m ? m->KillAll(complete) : 0;
}

}  // namespace platform
