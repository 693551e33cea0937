/*
 * Draws one car property as filled bars, each fill being the property's value divided by a shared
 * maximum. SimpleShow and ComparisonShow take the same path: ValueOf picks the number by
 * propertyType, ResetBars stops running tweens and empties the bars, then FillTo animates them up
 * from zero. The reset has to come before the fills, because it kills tweens by image and would
 * stop new ones too.
 */
#include "game/ui/garage/CarPropertyBar.h"

#include "platform/assets/FieldDescription.h"

#include <stdexcept>

#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/SettingUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"

namespace game {

namespace {

float MaxValue() {
    const auto* s = Utility::SettingUtility::CarCommonPropertySetting();
    // Without the setting the scale falls back to 500, so a value of 250 fills half the bar.
    return s ? s->PropertyBarMaxValue() : 500.0f;
}

// The tween's target is the image, the same key ResetBars passes to Kill; an untargeted tween
// would keep writing the fill after a reset.
void FillTo(platform::Image* image, float to) {
    if (!image) return;
    platform::Tweens::To([image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); }, to,
                         0.5f)
        .SetEase(platform::Ease::OutQuad)
        .SetTarget(image);
}

}  // namespace

float CarPropertyBar::ValueOf(const Table::CarTable::Value& car) const {
    switch (propertyType) {
        case PlayerPropertyType::Engine:
            return static_cast<float>(car.ShowSpeedValue);
        case PlayerPropertyType::Boost:
            return static_cast<float>(car.ShowBoostValue);
        default:
            // Only Engine and Boost have a value to show; another property type throws.
            throw std::out_of_range("");
    }
}

void CarPropertyBar::ResetBars() {
    if (arrowGameObject) arrowGameObject->SetActive(false);
    for (platform::Image* image : {currentBarImage, nextLevelBarImage, maxLevelBarImage})
        if (image) platform::Tweens::Kill(image);
    if (currentBarImage) currentBarImage->SetFillAmount(0);
    if (nextLevelBarImage) nextLevelBarImage->SetFillAmount(0);
}

void CarPropertyBar::ComparisonShow(const Table::CarTable::Value& oldCar, const Table::CarTable::Value& newCar) {
    value = &oldCar;
    const float a = ValueOf(oldCar), b = ValueOf(newCar), m = MaxValue();
    ResetBars();
    FillTo(currentBarImage, a / m);
    FillTo(nextLevelBarImage, b / m);
    // The arrow needs a strictly greater value: 300 against 300 leaves it hidden.
    if (arrowGameObject) arrowGameObject->SetActive(b > a);
}

void CarPropertyBar::SimpleShow(const Table::CarTable::Value& car) {
    // Rows are compared by address, so showing the same car again neither empties the bar nor
    // restarts its animation.
    if (value == &car) return;
    value = &car;
    const float a = ValueOf(car), m = MaxValue();
    ResetBars();
    FillTo(currentBarImage, a / m);
}

void CarPropertyBar::Describe(platform::FieldSet<CarPropertyBar>& f) {
    f.Field("currentBarImage", &CarPropertyBar::currentBarImage)
        .Field("nextLevelBarImage", &CarPropertyBar::nextLevelBarImage)
        .Field("maxLevelBarImage", &CarPropertyBar::maxLevelBarImage)
        .Field("propertyType", &CarPropertyBar::propertyType)
        .Field("arrowGameObject", &CarPropertyBar::arrowGameObject);
}

}  // namespace game
