/*
 * Keeps one process-wide, unowned pointer to the race state; whoever sets it manages its lifetime.
 */
#include "game/core/IRaceState.h"

namespace game {

namespace {

const IRaceState*& Slot() {
    static const IRaceState* state = nullptr;
    return state;
}

}  // namespace

const IRaceState* IRaceState::Current() {
    return Slot();
}

void IRaceState::Set(const IRaceState* state) {
    Slot() = state;
}

}  // namespace game
