/*
 * Takes or drops the collision subscription and remembers in one flag which was done last.
 */
#include "game/course/road/CarCollisionSubscription.h"

#include "game/core/Framework.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "platform/framework/EventComponent.h"

namespace game {

void CarCollisionSubscription::Toggle(platform::EventHandler handler, bool subscribe) {
    if (subscribe == on) return;
    platform::EventComponent* events = Framework::EventComponent();
    // Without an event component the flag keeps its old value, so a later call can still do the
    // work.
    if (!events) return;
    if (subscribe)
        events->Subscribe(OnCarCollisionEnterEventArgs::UniqueId(), handler);
    else
        events->Unsubscribe(OnCarCollisionEnterEventArgs::UniqueId(), handler);
    on = subscribe;
}

}  // namespace game
