/*
 * Counts taps by comparing each one with the time of the tap before it, so a series may last
 * longer than one interval.
 */
#include "game/ui/widgets/MultiClickInvoker.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/Time.h"

namespace game {

void MultiClickInvoker::OnPointerClick(platform::PointerEventData&) {
    HandleClick(platform::Time::UnscaledTime());
}

void MultiClickInvoker::HandleClick(double time) {
    if (clickCount == 0) {
        clickCount = 1;
    } else if (time - lastClickTime <= validClickInterval) {
        // With the defaults, taps at 0.0, 1.5, 2.0 and 2.5 give counts 1, 0, 1, and then the event
        // fires.
        if (++clickCount >= validClickTimes) {
            clickCount = 0;
            onClick.Invoke();
        }
    } else {
        clickCount = 0;
    }
    lastClickTime = time;
}

}  // namespace game

namespace game {

void MultiClickInvoker::Describe(platform::FieldSet<MultiClickInvoker>& f) {
    f.Field("validClickTimes", &MultiClickInvoker::validClickTimes)
        .Field("validClickInterval", &MultiClickInvoker::validClickInterval);
}

}  // namespace game
