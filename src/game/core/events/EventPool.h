#pragma once

#include "platform/framework/EventPool.h"
#include "platform/framework/EventPoolMode.h"
#include "platform/framework/GameEventArgs.h"

namespace game {

// The game's own event queues (an entity's inner events) are the framework's pool over game events.
template <typename T = platform::GameEventArgs>
using EventPool = platform::EventPool<T>;
using EventPoolMode = platform::EventPoolMode;

}  // namespace game
