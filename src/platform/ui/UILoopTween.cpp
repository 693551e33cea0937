/*
 * Drives a node's position, scale and optionally alpha from one endless linear tween. The first
 * enable captures the authored pose, and each enable with a positive duration starts the tween.
 * The tween hands Apply the fraction of the cycle, and Apply itself splits that into moves, easing
 * and pause. Disabling kills the tween and restores the pose.
 */
#include "platform/ui/UILoopTween.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Graphic.h"

namespace platform {

namespace {
// Both ends must be set: a `fadeFrom` of 0 with `fadeTo` left at -1 does not touch the alpha.
bool Fades(const UILoopTween& t) {
    return t.fadeFrom >= 0.0f && t.fadeTo >= 0.0f;
}
}  // namespace

void UILoopTween::OnEnable() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || duration <= 0.0f) return;
    // The authored pose, read once: a later enable finds the node already put back.
    if (!restCaptured) {
        restCaptured = true;
        restPosition = rect->AnchoredPosition();
        restScale = rect->transform()->LocalScale();
        if (auto* g = GetComponent<Graphic>()) restAlpha = g->Alpha();
    }
    // Shows the starting pose at once, so that the node does not wait out the delay in its
    // authored pose.
    Apply(0.0f);
    // Apply derives the same length from the same fields, so change the two expressions together.
    const float cycle = static_cast<float>(std::max(count, 1)) * duration + std::max(pause, 0.0f);
    loop = Tweens::Float(0.0f, 1.0f, cycle, [this](float f) { Apply(f); })
               .SetEase(Ease::Linear)
               .SetUpdate(true)
               .SetLoops(-1)
               .SetDelay(std::max(delay, 0.0f))
               .SetTarget(this);
}

void UILoopTween::OnDisable() {
    Reset();
}

// The tween's callback holds `this`, so it must not outlive the component.
void UILoopTween::OnDestroy() {
    loop.Kill();
}

void UILoopTween::Reset() {
    loop.Kill();
    if (!restCaptured) return;
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(restPosition);
        rect->transform()->SetLocalScale(restScale);
    }
    if (auto* g = GetComponent<Graphic>(); g && Fades(*this)) g->SetAlpha(restAlpha);
}

void UILoopTween::Apply(float cycleFraction) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const int moves = std::max(count, 1);
    const float t = Mathf::Clamp01(cycleFraction) * (static_cast<float>(moves) * duration + std::max(pause, 0.0f));
    float e = 0.0f;  // at rest through the pause
    if (t < static_cast<float>(moves) * duration) {
        float local = std::fmod(t, duration) / duration;
        if (yoyo) local = local < 0.5f ? local * 2.0f : (1.0f - local) * 2.0f;
        e = Easing::Evaluate(ease, local);
    }
    rect->SetAnchoredPosition({restPosition.x + fromOffset.x + (toOffset.x - fromOffset.x) * e,
                               restPosition.y + fromOffset.y + (toOffset.y - fromOffset.y) * e});
    // A factor on the authored scale: from 1 to 1.5 at `e` 0.5 gives 1.25, so a node authored at 2
    // stands at 2.5.
    const float s = scaleFrom + (scaleTo - scaleFrom) * e;
    rect->transform()->SetLocalScale(Vector3(restScale.x * s, restScale.y * s, restScale.z * s));
    if (Fades(*this))
        if (auto* g = GetComponent<Graphic>()) g->SetAlpha(fadeFrom + (fadeTo - fadeFrom) * e);
}

}  // namespace platform

namespace platform {

void UILoopTween::Describe(FieldSet<UILoopTween>& f) {
    f.Field("fromOffset", &UILoopTween::fromOffset)
        .Field("toOffset", &UILoopTween::toOffset)
        .Field("duration", &UILoopTween::duration)
        .Field("delay", &UILoopTween::delay)
        .Field("pause", &UILoopTween::pause)
        .Field("count", &UILoopTween::count)
        .Field("yoyo", &UILoopTween::yoyo)
        .Field("ease", &UILoopTween::ease)
        .Field("fadeFrom", &UILoopTween::fadeFrom)
        .Field("fadeTo", &UILoopTween::fadeTo)
        .Field("scaleFrom", &UILoopTween::scaleFrom)
        .Field("scaleTo", &UILoopTween::scaleTo);
}

}  // namespace platform
