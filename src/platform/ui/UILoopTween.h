#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

class RectTransform;

// Loops a small animation of its node for as long as it is enabled, on unscaled time (so it plays while the game
// is stopped): the anchored position moves between two offsets from where the node stands, and optionally the
// alpha of the node's graphic and its scale go along. One cycle is `count` moves of `duration` seconds each (with
// `yoyo`, each move goes there and back), then `pause` seconds at rest; the first cycle waits `delay` seconds.
// Disabling puts the node back as it was authored.
class UILoopTween : public Behaviour {
public:
    static void Describe(FieldSet<UILoopTween>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vector2 fromOffset;
    Vector2 toOffset;
    float duration = 1.0f;
    float delay = 0.0f;
    float pause = 0.0f;
    int count = 1;
    bool yoyo = false;
    Ease ease = Ease::InOutSine;
    // Negative: the graphic's alpha is left alone.
    float fadeFrom = -1.0f;
    float fadeTo = -1.0f;
    float scaleFrom = 1.0f;
    float scaleTo = 1.0f;

private:
    void Apply(float cycleFraction);
    void Reset();

    Tween loop;
    bool restCaptured = false;
    Vector2 restPosition;
    Vector3 restScale;
    float restAlpha = 1.0f;
};

}  // namespace platform
