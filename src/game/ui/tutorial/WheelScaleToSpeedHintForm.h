#pragma once

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/engine/routines/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Image.h"

namespace game {

// The level-2 meter that reads the wheel size as a speed: small wheels point the needle at the high end and fill
// the bar, large ones at the low end with an empty bar.
class WheelScaleToSpeedHintForm final : public GameUIFormLogicWithId<WheelScaleToSpeedHintForm> {
public:
    static void Describe(platform::FieldSet<WheelScaleToSpeedHintForm>& f);

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Scales the window out, then closes the form.
    void CloseAnimation();

    platform::RectTransform* WindowRoot() const { return windowRoot; }
    platform::RectTransform* MeterPointerRoot() const { return meterPointerRoot; }
    platform::Image* SpeedMeterBarImage() const { return speedMeterBarImage; }

private:
    platform::Routine CloseAnimationRoutine();

    platform::ObjectRef<platform::RectTransform> windowRoot;
    platform::ObjectRef<platform::RectTransform> meterPointerRoot;
    platform::ObjectRef<platform::RectTransform> meterMinValuePoint;
    platform::ObjectRef<platform::RectTransform> meterMaxValuePoint;
    platform::ObjectRef<platform::Image> speedMeterBarImage;
};

}  // namespace game
