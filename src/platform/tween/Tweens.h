#pragma once

#include <functional>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTargets.h"

namespace platform {

class AudioSource;
class Object;
class Transform;

// Making tweens. Each runs from the target's value when it starts (after any delay) to the given end over
// `duration` seconds with the default ease (OutQuad) on game time, unless told otherwise through the handle.
// Tweens of engine objects end quietly when their object is destroyed.
class Tweens {
public:
    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }
    // Euler degrees, the shortest way round.
    static Tween Rotate(Transform* t, Vector3 toEuler, float duration);
    static Tween LocalRotate(Transform* t, Vector3 toEuler, float duration);
    // Along a path from the current position through `waypoints` (world or local space), at an even speed.
    static Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                      int resolution = 10);
    static Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::Linear, int resolution = 10);

    static Tween Fade(IAlphaTarget* target, float to, float duration);
    // The alpha of a coloured target (graphics, 3D text), leaving its colour alone.
    static Tween Fade(IColorTarget* target, float to, float duration);
    static Tween Fade(AudioSource* source, float toVolume, float duration);
    static Tween ToColor(IColorTarget* target, Color to, float duration);
    static Tween Fill(IFillTarget* target, float to, float duration);

    // Values through callbacks.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Counter(int from, int to, float duration, std::function<void(int)> onValue);
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
    // Nothing but time: OnComplete after `seconds`.
    static Tween Delay(float seconds);

    // Kills every tween made for `target` (the object passed when making it, or set by SetTarget).
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return KillKey(Key(target), complete);
    }
    template <class T>
    static int Kill(const ObjectRef<T>& target, bool complete = false) {
        return Kill(target.Get(), complete);
    }
    template <class T>
    static bool IsTweening(const T* target) {
        return IsTweeningKey(Key(target));
    }
    static int KillAll(bool complete = false);

    template <class T>
    static const void* Key(const T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return p ? dynamic_cast<const void*>(p) : nullptr;
        else
            return p;
    }

private:
    static int KillKey(const void* key, bool complete);
    static bool IsTweeningKey(const void* key);
};

}  // namespace platform
