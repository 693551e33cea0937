/*
 * Routine handles share one coroutine frame through a count in its promise, and the last handle
 * destroys it. Yielding a routine stores it as nested; await_resume releases it on resumption and
 * passes on its error.
 */
#include "platform/engine/routines/Routine.h"

namespace platform {

Routine::Routine(const Routine& other) noexcept : frame(other.frame) {
    if (frame) ++frame.promise().references;
}

Routine::~Routine() {
    if (frame && --frame.promise().references == 0) frame.destroy();
}

RoutineYield Routine::Current() const {
    return frame ? frame.promise().current : RoutineYield{};
}

bool Routine::Started() const {
    return frame && frame.promise().started;
}

// An empty handle gives false, as in Started and Stopped.
bool Routine::Done() const {
    return frame && frame.done();
}

bool Routine::Stopped() const {
    return frame && frame.promise().stopped;
}

Routine::promise_type::YieldAwaiter Routine::promise_type::yield_value(Routine routine) {
    if (!routine) return Wait(RoutineYieldKind::None);
    // Must be read before the move empties the handle. A routine already started keeps its errors
    // from this one.
    nestedExternal = routine.Started();
    nested = std::move(routine);
    return Wait(RoutineYieldKind::Routine);
}

void Routine::promise_type::YieldAwaiter::await_resume() const {
    promise_type& p = *promise;
    p.condition = nullptr;
    if (p.current.kind == RoutineYieldKind::Routine) {
        // The nested routine is over: let it go, and rethrow what ended it if it ran as part of this one.
        Routine child = std::move(p.nested);
        bool ownChild = !std::exchange(p.nestedExternal, false);
        if (ownChild && child.frame.done() && child.frame.promise().error)
            std::rethrow_exception(child.frame.promise().error);
    }
    // The exchange clears the stored exception first, so it is thrown once.
    if (p.injected) std::rethrow_exception(std::exchange(p.injected, nullptr));
}

}  // namespace platform
