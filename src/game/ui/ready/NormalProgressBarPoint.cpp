/*
 * Draws the points of the level loop by switching images and animating scale. An ordinary point
 * takes one of three styles through SetStyle, while the final point is switched on or off by
 * SetPointActive and turns its light in Update. Both setters kill the running scale tween first,
 * so they can be called again at any stage of the pop-up.
 */
#include "game/ui/ready/NormalProgressBarPoint.h"

#include "platform/assets/FieldDescription.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"

namespace game {

namespace {

void Show(platform::Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

}  // namespace

void NormalProgressBarPoint::Awake() {
    cacheTransform = transform();
}

// Each style sets all five images explicitly, so the result does not depend on the style shown
// before.
void NormalProgressBarPoint::SetStyle(PointStyle newStyle) {
    style = newStyle;
    // Falls back to a direct lookup, so a style can be set before Awake has filled the cache.
    platform::Transform* t = cacheTransform ? cacheTransform.Get() : transform();
    // Otherwise an unfinished pop-up would keep changing the scale after the new style has set it.
    platform::Tweens::Kill(t);
    switch (newStyle) {
        case PointStyle::Finish:
            Show(markImage, true);
            Show(lightBgImage, true);
            Show(carImage, false);
            Show(questionMarkImage, false);
            Show(darkBgImage, false);
            t->SetLocalScale(platform::Vector3::one());
            break;
        case PointStyle::Current:
            Show(carImage, true);
            Show(lightBgImage, true);
            Show(markImage, false);
            Show(questionMarkImage, false);
            Show(darkBgImage, false);
            // Starts from nothing and grows to styleCurrentIconScale in one second; OutBack
            // overshoots that size briefly before settling.
            t->SetLocalScale(platform::Vector3::zero());
            platform::Tweens::Scale(t, styleCurrentIconScale, 1.0f).SetEase(platform::Ease::OutBack);
            break;
        case PointStyle::Incoming:
            Show(questionMarkImage, true);
            Show(darkBgImage, true);
            Show(markImage, false);
            Show(carImage, false);
            Show(lightBgImage, false);
            t->SetLocalScale(platform::Vector3::one());
            break;
        default:
            throw std::out_of_range("newStyle");
    }
}

void NormalProgressBarPoint::Describe(platform::FieldSet<NormalProgressBarPoint>& f) {
    f.Field("darkBgImage", &NormalProgressBarPoint::darkBgImage)
        .Field("lightBgImage", &NormalProgressBarPoint::lightBgImage)
        .Field("markImage", &NormalProgressBarPoint::markImage)
        .Field("carImage", &NormalProgressBarPoint::carImage)
        .Field("questionMarkImage", &NormalProgressBarPoint::questionMarkImage)
        .Field("styleCurrentIconScale", &NormalProgressBarPoint::styleCurrentIconScale)
        .Field("style", &NormalProgressBarPoint::style);
}

void FinalProgressBarPoint::Update() {
    if (!lightTransform) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: 90 with a frame of
    // 0.02 s gives a step of 1.8.
    const float angle = lightRotateSpeed * static_cast<float>(platform::Time::DeltaTime());
    lightTransform->SetLocalRotation(lightTransform->LocalRotation() *
                                     platform::Quaternion::AngleAxis(angle, platform::Vector3::forward()));
}

// Activating restarts the growth from zero, even if the point was already active. Deactivating
// returns to normal size at once, without a tween.
void FinalProgressBarPoint::SetPointActive(bool active) {
    isActive = active;
    platform::Transform* t = transform();
    platform::Tweens::Kill(t);
    if (active) {
        t->SetLocalScale(platform::Vector3::zero());
        platform::Tweens::Scale(t, activeIconScale, 1.0f).SetEase(platform::Ease::OutBack);
    } else {
        t->SetLocalScale(platform::Vector3::one());
    }
    // Update keeps turning the light's transform whether or not its object is active.
    if (lightTransform) lightTransform->gameObject()->SetActive(active);
}

void FinalProgressBarPoint::Describe(platform::FieldSet<FinalProgressBarPoint>& f) {
    f.Field("activeIconScale", &FinalProgressBarPoint::activeIconScale)
        .Field("lightTransform", &FinalProgressBarPoint::lightTransform)
        .Field("lightRotateSpeed", &FinalProgressBarPoint::lightRotateSpeed);
}

}  // namespace game
