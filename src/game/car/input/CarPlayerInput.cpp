/*
 * Turns vertical finger movement into the wheel scale. Drag events just record the tracked pointer
 * and its position; OnEntityUpdate turns the distance covered since the last update into a change
 * of scale. The simulated drag event skips that path and writes the scale directly. Handlers are
 * subscribed at attach and unsubscribed at detach, so events reach the object only in between.
 */
#include "game/car/input/CarPlayerInput.h"

#include "game/car/CarSettings.h"
#include "game/core/Framework.h"
#include "game/core/events/OnPlayerDragBeginEventArgs.h"
#include "game/core/events/OnPlayerDragEndEventArgs.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "game/core/events/OnUISimulatePointerDragEventArgs.h"
#include "game/data/settings/GameSetting.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Mathf.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/events/PointerEventData.h"

namespace game {

using platform::EventHandler;

void CarPlayerInput::OnComponentAttach() {
    CarInputBase::OnComponentAttach();
    if (platform::EventComponent* events = Framework::EventComponent()) {
        events->Subscribe(OnPlayerDragBeginEventArgs::UniqueId(),
                          EventHandler::Bind<&CarPlayerInput::OnPlayerDragBegin>(this));
        events->Subscribe(OnPlayerDraggingEventArgs::UniqueId(),
                          EventHandler::Bind<&CarPlayerInput::OnPlayerDragging>(this));
        events->Subscribe(OnPlayerDragEndEventArgs::UniqueId(),
                          EventHandler::Bind<&CarPlayerInput::OnPlayerDragEnd>(this));
        events->Subscribe(OnUISimulatePointerDragEventArgs::UniqueId(),
                          EventHandler::Bind<&CarPlayerInput::OnUISimulatePointerDrag>(this));
    }
    // Read after the base attach has set the initial scale, so the first delta does not include a
    // jump from 0.
    prevWheelScale = wheelScaleNormalized;
}

void CarPlayerInput::OnComponentDetach() {
    CarInputBase::OnComponentDetach();
    if (platform::EventComponent* events = Framework::EventComponent()) {
        // The handler is bound again to the same method and object as at attach, which is what
        // identifies the subscription to drop. The two lists must stay matched.
        events->Unsubscribe(OnPlayerDragBeginEventArgs::UniqueId(),
                            EventHandler::Bind<&CarPlayerInput::OnPlayerDragBegin>(this));
        events->Unsubscribe(OnPlayerDraggingEventArgs::UniqueId(),
                            EventHandler::Bind<&CarPlayerInput::OnPlayerDragging>(this));
        events->Unsubscribe(OnPlayerDragEndEventArgs::UniqueId(),
                            EventHandler::Bind<&CarPlayerInput::OnPlayerDragEnd>(this));
        events->Unsubscribe(OnUISimulatePointerDragEventArgs::UniqueId(),
                            EventHandler::Bind<&CarPlayerInput::OnUISimulatePointerDrag>(this));
    }
}

void CarPlayerInput::OnPlayerDragBegin(void*, const platform::GameEventArgs& e) {
    // The first finger keeps control until it lifts; a second one touching down meanwhile is
    // ignored.
    if (currentPointerIndex) return;
    const auto* args = OnPlayerDragBeginEventArgs::From(e);
    if (!args || !args->PointerEventData()) return;
    currentPointerIndex = args->PointerEventData()->pointerId;
    // Both positions start at the touch point, so touching down does not count as movement.
    currentPointerPosition = lastPointerPosition = args->PointerEventData()->position;
}

void CarPlayerInput::OnPlayerDragging(void*, const platform::GameEventArgs& e) {
    const auto* args = OnPlayerDraggingEventArgs::From(e);
    if (!currentPointerIndex || !args || !args->PointerEventData()) return;
    if (args->PointerEventData()->pointerId != *currentPointerIndex) return;
    // Several drag events in one frame just overwrite each other; the next update sees the total
    // distance.
    currentPointerPosition = args->PointerEventData()->position;
}

void CarPlayerInput::OnPlayerDragEnd(void*, const platform::GameEventArgs& e) {
    const auto* args = OnPlayerDragEndEventArgs::From(e);
    if (!currentPointerIndex || !args || !args->PointerEventData()) return;
    // The positions are kept, so movement reported before the finger lifted still counts in the
    // next update; after that the difference is zero.
    if (args->PointerEventData()->pointerId == *currentPointerIndex) currentPointerIndex.reset();
}

// Needs no tracked pointer. If a finger is also down, the next update carries on from the value
// set here.
void CarPlayerInput::OnUISimulatePointerDrag(void*, const platform::GameEventArgs& e) {
    const auto* args = OnUISimulatePointerDragEventArgs::From(e);
    if (!args) return;
    // A dictated value never makes a jump.
    wheelScaleNormalized = prevWheelScale = args->DragValueNormalized();
    wheelScaleDelta = 0.0f;
}

void CarPlayerInput::OnEntityUpdate(float, float realElapseSeconds) {
    // Avoids a division by zero. lastPointerPosition is not advanced, so the movement is held over
    // to the next frame with a usable time.
    if (platform::Mathf::Approximately(realElapseSeconds, 0.0f)) return;
    const auto& setting = CarSettings::Game();
    const float dy = currentPointerPosition.y - lastPointerPosition.y;
    const float screenHeight = static_cast<float>(platform::Screen::Height());
    // Divided by the frame time: the change per frame follows the finger's speed in screen heights per second.
    const float span = setting.DragScreenHeightRatio() * screenHeight;
    // With a ratio of 0.5 and a height of 2000 the span is 1000. At a drag speed of 0.02, 50
    // pixels up give 0.001, and over a 0.02 s frame the scale rises by 0.05, say from 0.5 to 0.55.
    // A span of zero gives no change.
    const float drag = span > 0.0f ? setting.ScreenDragSpeed() * (dy / span) : 0.0f;
    const float n = platform::Mathf::Clamp01(wheelScaleNormalized + drag / realElapseSeconds);
    // Measured after clamping, so pushing on at 0 or 1 reports no change.
    wheelScaleDelta = n - prevWheelScale;
    prevWheelScale = wheelScaleNormalized = n;
    // Marks the movement as used, so a resting finger leaves the scale where it is.
    lastPointerPosition = currentPointerPosition;
}

}  // namespace game
