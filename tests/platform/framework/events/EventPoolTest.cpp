/*
 * Tests how EventPool delivers events to its handlers and how ReferencePool recycles the event
 * objects. Listeners append their calls to one shared log, so a test compares a whole delivery
 * order at once, and their hooks subscribe, unsubscribe, fire or throw in the middle of a
 * delivery. An event is acquired with Ping::Create and handed over with Fire or FireNow, after
 * which the pool releases it. ReferencePool's counts are static and outlive a test, so they are
 * compared with a count taken just before.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/EventPool.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

using platform::EventHandler;
using platform::EventPool;
using platform::EventPoolMode;
using platform::FrameworkException;
using platform::GameEventArgs;
using platform::ReferencePool;

namespace {

// A pooled test event whose id is chosen per instance and whose Clear is visible.
struct Ping final : GameEventArgs {
    int id = 1;
    std::string text;
    int Id() const override { return id; }
    // Create sets id again for each event, so the text is all that has to go.
    void Clear() override { text.clear(); }
    // The caller holds the event until it passes it to Fire, FireNow or Release.
    static Ping* Create(int id, std::string text) {
        Ping* p = ReferencePool::Acquire<Ping>();
        p->id = id;
        p->text = std::move(text);
        return p;
    }
};

// Records calls as "name:text"; a hook runs inside the call.
struct Listener {
    std::string name;
    // Not owned: the vector belongs to the fixture or the test and must outlive the calls.
    std::vector<std::string>* log;
    std::function<void(const GameEventArgs&)> hook;
    void On(void*, const GameEventArgs& e) {
        // Logged before the hook runs, so a nested delivery's entries come after this one and a
        // throwing hook still leaves its entry. The cast holds because the tests fire nothing but
        // Ping events.
        log->push_back(name + ":" + static_cast<const Ping&>(e).text);
        if (hook) hook(e);
    }
    // Binds this object's address. Two calls therefore give equal handlers, which is how
    // Unsubscribe finds the first one, and the listener must not move while it is subscribed.
    EventHandler Handler() { return EventHandler::Bind<&Listener::On>(this); }
};

constexpr EventPoolMode kFramework = EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler;

class EventPoolTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    EventPool<GameEventArgs> pool{kFramework};
    Listener a{"a", &log, {}}, b{"b", &log, {}}, c{"c", &log, {}};
};

struct Tagged {
    int tag = 0;
};
// The listener is not the first base: its address differs from the object's.
struct Derived : Tagged, Listener {};

TEST(EventHandlerTest, IdentityIsTargetAndMethod) {
    std::vector<std::string> log;
    Listener x{"x", &log, {}}, y{"y", &log, {}};
    Derived d;
    Listener* asBase = &d;
    // One pointer is a Derived*, the other a Listener*. They compare equal only if the binding
    // converts to the listener's address before storing it.
    EXPECT_EQ(EventHandler::Bind<&Listener::On>(&d), EventHandler::Bind<&Listener::On>(asBase));
    EXPECT_EQ(EventHandler::Bind<&Listener::On>(&x), EventHandler::Bind<&Listener::On>(&x));
    EXPECT_FALSE(EventHandler::Bind<&Listener::On>(&x) == EventHandler::Bind<&Listener::On>(&y));
    EXPECT_FALSE(EventHandler() == EventHandler::Bind<&Listener::On>(&x));
    EXPECT_FALSE(static_cast<bool>(EventHandler()));
}

int freeCalls = 0;
void CountCall(void*, const GameEventArgs&) {
    ++freeCalls;
}

TEST(EventHandlerTest, FreeFunctionsAndNamedCallablesSubscribeAndUnsubscribe) {
    EventPool<GameEventArgs> pool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler);
    int lambdaCalls = 0;
    // Held in a variable so that both Of calls below refer to the same object; the second could
    // not find the subscription of the first otherwise.
    auto onPing = [&](void*, const GameEventArgs&) { ++lambdaCalls; };
    pool.Subscribe(1, EventHandler::Bind<&CountCall>());
    pool.Subscribe(1, EventHandler::Of(onPing));
    EXPECT_TRUE(pool.Check(1, EventHandler::Bind<&CountCall>()));
    pool.FireNow(nullptr, Ping::Create(1, "x"));
    pool.Unsubscribe(1, EventHandler::Bind<&CountCall>());
    pool.Unsubscribe(1, EventHandler::Of(onPing));
    // Nobody is subscribed any more. AllowNoHandler keeps this from throwing, and both counts stay
    // at 1.
    pool.FireNow(nullptr, Ping::Create(1, "y"));
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST_F(EventPoolTest, HandlersRunInSubscriptionOrderAndSkipOneUnsubscribedMeanwhile) {
    pool.Subscribe(1, a.Handler());
    pool.Subscribe(1, b.Handler());
    pool.Subscribe(1, c.Handler());
    a.hook = [&](const GameEventArgs&) { pool.Unsubscribe(1, b.Handler()); };  // an equal handler, freshly bound
    pool.FireNow(nullptr, Ping::Create(1, "first"));
    // Left in place, the hook would unsubscribe b a second time, and removing a handler that is
    // not there throws.
    a.hook = nullptr;
    pool.FireNow(nullptr, Ping::Create(1, "second"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:first", "c:first", "a:second", "c:second"}));
    EXPECT_EQ(pool.Count(1), 2);
    EXPECT_EQ(pool.EventHandlerCount(), 2);
}

TEST_F(EventPoolTest, HandlerMayUnsubscribeItselfAndTheWalkGoesOn) {
    pool.Subscribe(1, a.Handler());
    pool.Subscribe(1, b.Handler());
    // The walk has to get from a to b although a's own entry is gone by the time its call returns.
    // The second event then finds b alone.
    a.hook = [&](const GameEventArgs&) { pool.Unsubscribe(1, a.Handler()); };
    pool.FireNow(nullptr, Ping::Create(1, "x"));
    pool.FireNow(nullptr, Ping::Create(1, "y"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "b:x", "b:y"}));
}

TEST_F(EventPoolTest, SubscribedDuringDeliveryIsCalledUnlessTheLastHandlerWasRunning) {
    pool.Subscribe(1, a.Handler());
    pool.Subscribe(1, b.Handler());
    // While a runs, b is still to come, so c joins behind b and the same walk reaches it.
    a.hook = [&](const GameEventArgs&) { pool.Subscribe(1, c.Handler()); };
    pool.FireNow(nullptr, Ping::Create(1, "x"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "b:x", "c:x"}));

    log.clear();
    pool.Unsubscribe(1, c.Handler());
    // If a still added c, b would no longer be last, and b's own hook would then fail on a
    // duplicate.
    a.hook = nullptr;
    b.hook = [&](const GameEventArgs&) { pool.Subscribe(1, c.Handler()); };  // b is last in line
    pool.FireNow(nullptr, Ping::Create(1, "y"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:y", "b:y"}));
}

TEST_F(EventPoolTest, QueuedEventsWaitForUpdateAndOnesFiredMeanwhileArriveInTheSamePass) {
    pool.Subscribe(1, a.Handler());
    pool.Subscribe(2, b.Handler());
    a.hook = [&](const GameEventArgs&) { pool.Fire(nullptr, Ping::Create(2, "chained")); };
    pool.Fire(nullptr, Ping::Create(1, "queued"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pool.EventCount(), 1);
    // One Update drains both: delivering the queued event makes a fire the chained one, and the
    // pass goes on until the queue is empty.
    pool.Update(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:queued", "b:chained"}));
    EXPECT_EQ(pool.EventCount(), 0);
}

TEST_F(EventPoolTest, EventGoesBackToThePoolClearedAfterDelivery) {
    const Ping* kept = nullptr;
    // Keeps the address alone. Reading through it after delivery works because a released event
    // stays allocated in the pool.
    a.hook = [&](const GameEventArgs& e) { kept = &static_cast<const Ping&>(e); };
    pool.Subscribe(1, a.Handler());
    Ping* p = Ping::Create(1, "payload");
    // Taken after Create, which may itself have used up an idle object. The delivery then adds
    // exactly one.
    std::size_t idle = ReferencePool::UnusedCount<Ping>();
    pool.FireNow(nullptr, p);
    ASSERT_EQ(kept, p);
    EXPECT_TRUE(kept->text.empty());
    EXPECT_EQ(ReferencePool::UnusedCount<Ping>(), idle + 1);
    // The next event of the class reuses the object.
    EXPECT_EQ(Ping::Create(1, "again"), p);
    ReferencePool::Release(p);
}

TEST_F(EventPoolTest, ModesDecideWhatIsAllowed) {
    pool.Subscribe(1, a.Handler());
    try {
        pool.Subscribe(1, a.Handler());
        // FAIL also returns from the test, so a missing exception does not run on into the later
        // steps.
        FAIL();
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Event '1' not allow duplicate handler.");
    }

    EventPool<GameEventArgs> single(EventPoolMode::Default);
    // The default mode takes one handler for an id, so the second is refused even though it is a
    // different one.
    single.Subscribe(5, a.Handler());
    try {
        single.Subscribe(5, b.Handler());
        FAIL();
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Event '5' not allow multi handler.");
    }
    // Without AllowNoHandler the event still goes back to the pool, then the error is raised.
    Ping* p = Ping::Create(6, "lost");
    try {
        single.FireNow(nullptr, p);
        FAIL();
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Event '6' not allow no handler.");
    }
    EXPECT_TRUE(p->text.empty());

    EventPool<GameEventArgs> duplicates(kFramework | EventPoolMode::AllowDuplicateHandler);
    duplicates.Subscribe(1, a.Handler());
    duplicates.Subscribe(1, a.Handler());
    duplicates.FireNow(nullptr, Ping::Create(1, "twice"));
    // Takes away one of the two equal subscriptions, not both.
    duplicates.Unsubscribe(1, a.Handler());
    EXPECT_EQ(duplicates.Count(1), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:twice", "a:twice"}));
}

TEST_F(EventPoolTest, InvalidHandlersAndUnknownUnsubscriptionsAreErrors) {
    // Turns the outcome of a call into text, so errors can be compared in one line each. Other
    // exception types pass through and fail the test.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const FrameworkException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { pool.Subscribe(1, EventHandler()); }), "Event handler is invalid.");
    EXPECT_EQ(message([&] { pool.Unsubscribe(1, EventHandler()); }), "Event handler is invalid.");
    EXPECT_EQ(message([&] { pool.Check(1, EventHandler()); }), "Event handler is invalid.");
    EXPECT_EQ(message([&] { pool.Unsubscribe(3, a.Handler()); }), "Event '3' not exists specified handler.");
    pool.Subscribe(3, a.Handler());
    // The id has a handler now, just not this one; the error is the same as for an id without
    // handlers.
    EXPECT_EQ(message([&] { pool.Unsubscribe(3, b.Handler()); }), "Event '3' not exists specified handler.");
    EXPECT_TRUE(pool.Check(3, a.Handler()));
    EXPECT_FALSE(pool.Check(4, a.Handler()));
}

TEST_F(EventPoolTest, DefaultHandlerTakesEventsWithoutHandlers) {
    pool.SetDefaultHandler(c.Handler());
    pool.Subscribe(1, a.Handler());
    pool.FireNow(nullptr, Ping::Create(1, "handled"));
    // Id 2 has no handler of its own, so c gets the event. The one with id 1 never reached c,
    // since a took it.
    pool.FireNow(nullptr, Ping::Create(2, "orphan"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:handled", "c:orphan"}));
}

TEST_F(EventPoolTest, FailingHandlerLeavesTheRestQueuedForTheNextUpdate) {
    pool.Subscribe(1, a.Handler());
    pool.Subscribe(2, b.Handler());
    a.hook = [](const GameEventArgs&) { throw std::runtime_error("boom"); };
    pool.Fire(nullptr, Ping::Create(1, "bad"));
    pool.Fire(nullptr, Ping::Create(2, "later"));
    // The exception leaves Update with the bad event already off the queue and the later one still
    // on it, hence a count of 1. The next Update delivers that one without repeating the first.
    EXPECT_THROW(pool.Update(0, 0), std::runtime_error);
    EXPECT_EQ(pool.EventCount(), 1);
    pool.Update(0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:bad", "b:later"}));
    // The failed delivery left no walk behind: the pool still delivers and unsubscribes normally.
    a.hook = nullptr;
    pool.Unsubscribe(1, a.Handler());
    EXPECT_EQ(pool.EventHandlerCount(), 1);
}

TEST_F(EventPoolTest, ClearDropsQueuedEventsUndelivered) {
    pool.Subscribe(1, a.Handler());
    pool.Fire(nullptr, Ping::Create(1, "dropped"));
    pool.Fire(nullptr, Ping::Create(1, "dropped too"));
    // Clear empties the queue but keeps subscriptions; Shutdown below removes those too.
    pool.Clear();
    pool.Update(0, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pool.EventCount(), 0);
    EXPECT_EQ(pool.EventHandlerCount(), 1);
    pool.Shutdown();
    EXPECT_EQ(pool.EventHandlerCount(), 0);
}

TEST_F(EventPoolTest, NestedImmediateDeliveryKeepsEachWalkApart) {
    pool.Subscribe(1, a.Handler());
    pool.Subscribe(1, b.Handler());
    pool.Subscribe(2, c.Handler());
    a.hook = [&](const GameEventArgs& e) {
        if (static_cast<const Ping&>(e).text == "outer") pool.FireNow(nullptr, Ping::Create(2, "inner"));
    };
    // Runs inside the inner walk over id 2 and removes b from id 1, where the outer walk stands at
    // a with b next. The outer walk must notice this and end without calling b.
    c.hook = [&](const GameEventArgs&) { pool.Unsubscribe(1, b.Handler()); };
    pool.FireNow(nullptr, Ping::Create(1, "outer"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:outer", "c:inner"}));
}

TEST(ReferencePoolTest, ReleaseClearsAndTheLastReleasedIsTakenFirst) {
    Ping* first = Ping::Create(1, "one");
    Ping* second = Ping::Create(1, "two");
    // Counted with both events in hand, so the difference of 2 holds whatever else is acquired.
    std::size_t acquired = ReferencePool::AcquiredCount<Ping>();
    ReferencePool::Release(first);
    ReferencePool::Release(second);
    EXPECT_TRUE(first->text.empty());
    EXPECT_EQ(ReferencePool::AcquiredCount<Ping>(), acquired - 2);
    EXPECT_EQ(ReferencePool::Acquire<Ping>(), second);
    EXPECT_EQ(ReferencePool::Acquire<Ping>(), first);
    ReferencePool::Release(first);
    ReferencePool::Release(second);
    ReferencePool::Release(nullptr);
    // A second entry for first would let the pool hand it out to two owners. The third Acquire
    // below, made while first is in use, would show that.
    ReferencePool::Release(first);  // again: ignored
    EXPECT_EQ(ReferencePool::Acquire<Ping>(), second);
    EXPECT_EQ(ReferencePool::Acquire<Ping>(), first);
    Ping* third = ReferencePool::Acquire<Ping>();
    EXPECT_NE(third, first);  // not handed out twice
    ReferencePool::Release(first);
    ReferencePool::Release(second);
    ReferencePool::Release(third);
}

}  // namespace
