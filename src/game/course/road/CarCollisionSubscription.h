#pragma once

#include "platform/framework/EventHandler.h"

namespace game {

// A road element's hold on the cars' collision-enter event: taken at show, dropped at hide and at dispose, and
// never taken or dropped twice.
class CarCollisionSubscription {
public:
    template <auto Handler, class Owner>
    void Set(Owner* owner, bool on) {
        Toggle(platform::EventHandler::Bind<Handler>(owner), on);
    }
    bool IsOn() const { return on; }

private:
    void Toggle(platform::EventHandler handler, bool subscribe);

    bool on = false;
};

}  // namespace game
