#pragma once

#include "platform/framework/ReferencePool.h"

namespace platform {

// Base of every game event: a pooled object with the integer id of its class. A fired event belongs to the event
// system; it goes back to the reference pool (Clear runs) after its handlers have run.
class GameEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

}  // namespace platform
