#include "platform/tasks/AsyncRunner.h"

#include "platform/tasks/OperationCanceledException.h"

namespace platform {

namespace {
constexpr std::size_t kInitialCapacity = 256;
}

namespace detail {

bool RunnerWait::BeginAwait(bool readyNow) {
    if (token.IsCancellationRequested() || AsyncRunner::Current() == nullptr) {
        outcome = Outcome::Canceled;
        return true;
    }
    if (readyNow) {
        outcome = Outcome::Completed;
        return true;
    }
    outcome = Outcome::Pending;
    return false;
}

void RunnerWait::Suspend(std::coroutine_handle<> awaiting) {
    handle = awaiting;
    AsyncRunner::Current()->Add(this);
}

void RunnerWait::EndAwait() const {
    switch (outcome) {
        case Outcome::Canceled:
            throw OperationCanceledException();
        case Outcome::Failed:
            std::rethrow_exception(error);
        case Outcome::Pending:
        case Outcome::Completed:
            break;
    }
}

}  // namespace detail

AsyncRunner::AsyncRunner() : previous(current) {
    active.reserve(kInitialCapacity);
    incoming.reserve(kInitialCapacity);
    current = this;
}

AsyncRunner::~AsyncRunner() {
    if (current == this) current = previous;
    // Resume the leftovers with a cancellation; anything they wait on next goes to the restored runner (or is
    // cancelled at once when there is none).
    std::vector<detail::RunnerWait*> leftovers = std::move(active);
    leftovers.insert(leftovers.end(), incoming.begin(), incoming.end());
    incoming.clear();
    for (detail::RunnerWait* wait : leftovers) {
        wait->outcome = detail::RunnerWait::Outcome::Canceled;
        wait->handle.resume();
    }
}

void AsyncRunner::Update() {
    active.insert(active.end(), incoming.begin(), incoming.end());
    incoming.clear();
    // Resumed code only ever adds to `incoming`, so `active` is stable while it is walked and compacted.
    std::size_t kept = 0;
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RunnerWait* wait = active[i];
        bool over = true;
        if (wait->token.IsCancellationRequested()) {
            wait->outcome = detail::RunnerWait::Outcome::Canceled;
        } else {
            try {
                over = wait->Poll();
                if (over) wait->outcome = detail::RunnerWait::Outcome::Completed;
            } catch (...) {
                wait->error = std::current_exception();
                wait->outcome = detail::RunnerWait::Outcome::Failed;
            }
        }
        if (over) {
            wait->handle.resume();  // the wait object may be gone after this
        } else {
            active[kept++] = wait;
        }
    }
    active.resize(kept);
}

}  // namespace platform
