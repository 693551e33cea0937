#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/UIEvent.h"

namespace game {

// Raises its click only after `validClickTimes` taps, each within `validClickInterval` unscaled seconds of the
// one before. A late tap ends the series without starting a new one.
class MultiClickInvoker final : public platform::Behaviour, public platform::IPointerClickHandler {
public:
    using ClickEvent = platform::UIEvent<>;

    static void Describe(platform::FieldSet<MultiClickInvoker>& f);

    ClickEvent& OnClick() { return onClick; }
    int ClickCount() const { return clickCount; }

    void OnPointerClick(platform::PointerEventData& eventData) override;
    // One tap at unscaled time `time`.
    void HandleClick(double time);

private:
    int validClickTimes = 2;
    float validClickInterval = 1.0f;
    int clickCount = 0;
    double lastClickTime = 0.0;
    ClickEvent onClick;
};

}  // namespace game
