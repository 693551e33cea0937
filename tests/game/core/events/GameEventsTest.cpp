/*
 * Checks when queued game events reach their handlers and what an event object still holds once it
 * is released. The fixture runs a real engine: a driver callback fires an event, the event
 * component queues it, a framework update calls the bound handler, and the handler records the
 * payload with the frame number. Two drivers with different execution orders let a test fire on
 * either side of that update. The event class tests need no engine; they create events, release
 * them by hand and read them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "game/core/events/OnCarLandScorePlatformEventArgs.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/core/events/OnCoinCountChangedEventArgs.h"
#include "game/core/events/OnDiamondCountChangedEventArgs.h"
#include "game/core/events/OnFormClosedEventArgs.h"
#include "game/core/events/OnFormOpenedEventArgs.h"
#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "game/core/events/OnStartCountDownCompleteEventArgs.h"
#include "game/core/events/OnUISimulatePointerDragEventArgs.h"
#include "game/services/quality/OnQualityLevelChangedEventArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/runtime/Engine.h"

using namespace game;
using platform::EventHandler;
using platform::GameEventArgs;

namespace {

// The result may only be compared, never dereferenced, since no object lives at such an address.
// It lets an event carry a car or collider without one being built.
template <typename T>
T* Fake(std::uintptr_t v) {
    return reinterpret_cast<T*>(v);
}

// A behaviour whose callbacks the test supplies; `order` places its Update before or after the framework's.
struct Driver : platform::Behaviour {
    explicit Driver(int order_) : order(order_) {}
    int order;
    // An empty callback is skipped, so a test sets only the phases it needs.
    std::function<void()> onUpdate, onFixedUpdate, onLateUpdate;
    int ExecutionOrder() const override { return order; }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override {
        if (onFixedUpdate) onFixedUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

class FrameworkEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject* root = platform::GameObject::Create("GameFramework");
        root->AddComponent<platform::GameEntry>();
        events = root->AddComponent<platform::EventComponent>();
        early = platform::GameObject::Create("early")->AddComponent<Driver>(-200);  // where the registry updates
        late = platform::GameObject::Create("late")->AddComponent<Driver>(0);
        events->Subscribe(OnCoinCountChangedEventArgs::UniqueId(),
                          EventHandler::Bind<&FrameworkEventsTest::OnCoin>(this));
    }
    void TearDown() override {
        // Bind is called again with the same method and object, so removal relies on handlers
        // comparing by what they are bound to, not on keeping the first EventHandler.
        events->Unsubscribe(OnCoinCountChangedEventArgs::UniqueId(),
                            EventHandler::Bind<&FrameworkEventsTest::OnCoin>(this));
    }
    void OnCoin(void*, const GameEventArgs& e) {
        const auto* coin = OnCoinCountChangedEventArgs::From(e);
        // A failed ASSERT_NE returns from this handler only; it guards the dereference below while
        // the test body runs on.
        ASSERT_NE(coin, nullptr);
        delivered.push_back({coin->Count(), platform::Time::FrameCount()});
    }
    void Fire(int count) { events->Fire(this, OnCoinCountChangedEventArgs::Create(count)); }

    struct Delivery {
        int count;
        std::int64_t frame;
        // Lets EXPECT_EQ compare whole vectors, so a wrong count, frame, order or number of
        // deliveries fails the same check.
        bool operator==(const Delivery&) const = default;
    };
    // Being a member, the engine exists before SetUp creates game objects and is still there when
    // TearDown uses the event component.
    platform::Engine engine;
    platform::EventComponent* events = nullptr;
    Driver* early = nullptr;
    Driver* late = nullptr;
    std::vector<Delivery> delivered;
};

TEST_F(FrameworkEventsTest, QueuedEventArrivesAtTheFrameworkUpdateOfItsFrameOrTheNext) {
    engine.RunFrame();
    // Read between frames, so the next frame to run has this number: event 1 is due in f, events 2
    // and 3 in f + 1.
    std::int64_t f = platform::Time::FrameCount() + 1;
    // Before the framework's update (a system's OnUpdate): the same frame, but never inside the firing call.
    early->onUpdate = [&] {
        Fire(1);
        EXPECT_TRUE(delivered.empty());
        // Clearing the callback makes it fire once; otherwise the second RunFrame would send event
        // 1 again and spoil the final list.
        early->onUpdate = nullptr;
    };
    // After it (another behaviour's Update, a late update): the next frame.
    late->onUpdate = [&] {
        Fire(2);
        late->onUpdate = nullptr;
    };
    late->onLateUpdate = [&] {
        Fire(3);
        late->onLateUpdate = nullptr;
    };
    engine.RunFrame();
    // Events 2 and 3 have been fired by now but are still waiting in the queue.
    EXPECT_EQ(delivered, (std::vector<Delivery>{{1, f}}));
    engine.RunFrame();
    EXPECT_EQ(delivered, (std::vector<Delivery>{{1, f}, {2, f + 1}, {3, f + 1}}));
}

TEST_F(FrameworkEventsTest, EventFiredInAPhysicsStepArrivesInThatFrame) {
    // Minus one means not fired yet; the loop, the guard in the callback and the final assertion
    // all test for it.
    std::int64_t firedIn = -1;
    early->onFixedUpdate = [&] {
        // A frame can hold several physics steps, so this keeps the test to a single event.
        if (firedIn >= 0) return;
        firedIn = platform::Time::FrameCount();
        Fire(7);
    };
    // A frame can also pass without a physics step, so the loop runs up to five frames and stops
    // after the one that fired.
    for (int i = 0; i < 5 && firedIn < 0; ++i)
        engine.RunFrame();
    ASSERT_GE(firedIn, 0);
    EXPECT_EQ(delivered, (std::vector<Delivery>{{7, firedIn}}));
}

// Keeps the event pointer as well as the car read during delivery, so the two can be compared once
// delivery is over.
struct FinishWatcher {
    const OnCarReachFinishLineEventArgs* seen = nullptr;
    CarEntity* carSeen = nullptr;
    void OnFinish(void*, const GameEventArgs& e) {
        seen = OnCarReachFinishLineEventArgs::From(e);
        carSeen = seen->Car();
    }
};

TEST_F(FrameworkEventsTest, AHandlerThatKeepsTheEventSeesItClearedAfterDelivery) {
    FinishWatcher watcher;
    const int id = OnCarReachFinishLineEventArgs::UniqueId();
    events->Subscribe(id, EventHandler::Bind<&FinishWatcher::OnFinish>(&watcher));
    events->Fire(this, OnCarReachFinishLineEventArgs::Create(Fake<CarEntity>(64)));
    engine.RunFrame();
    // The watcher is a local that dies before the event component does, so its handler must be
    // removed here.
    events->Unsubscribe(id, EventHandler::Bind<&FinishWatcher::OnFinish>(&watcher));
    ASSERT_NE(watcher.seen, nullptr);
    EXPECT_EQ(watcher.carSeen, Fake<CarEntity>(64));
    // The kept pointer still refers to an object, but its car has been reset: 64 during delivery,
    // null afterwards.
    EXPECT_EQ(watcher.seen->Car(), nullptr);
}

TEST_F(FrameworkEventsTest, FireNowDeliversInsideTheCall) {
    events->FireNow(this, OnCoinCountChangedEventArgs::Create(5));
    EXPECT_EQ(delivered.size(), 1u);
    // No frame was run, so the delivery above happened inside FireNow, and nothing is left queued
    // to arrive a second time.
    EXPECT_EQ(events->EventCount(), 0);
}

TEST(GameEventClassesTest, EachClassHasItsOwnIdAndRecognisesItsEvents) {
    std::set<int> ids{OnCoinCountChangedEventArgs::UniqueId(),       OnDiamondCountChangedEventArgs::UniqueId(),
                      OnCarReachFinishLineEventArgs::UniqueId(),     OnFormOpenedEventArgs::UniqueId(),
                      OnStartCountDownCompleteEventArgs::UniqueId(), OnPlayerDraggingEventArgs::UniqueId()};
    // A set drops duplicates, so two classes sharing an id would leave fewer than six entries.
    EXPECT_EQ(ids.size(), 6u);
    auto* coin = OnCoinCountChangedEventArgs::Create(3);
    EXPECT_EQ(coin->Id(), OnCoinCountChangedEventArgs::UniqueId());
    EXPECT_EQ(OnCoinCountChangedEventArgs::From(*coin), coin);
    // From also serves as a type check: an event of another class gives null instead of a wrongly
    // cast pointer.
    EXPECT_EQ(OnDiamondCountChangedEventArgs::From(*coin), nullptr);
    // This event was never fired, so no delivery returns it to the pool and the test has to.
    platform::ReferencePool::Release(coin);
}

// What Clear resets on the way back to the pool, and what keeps its last value.
TEST(GameEventClassesTest, ClearResetsTheMarkedFieldsOnly) {
    using platform::ReferencePool;
    platform::Collision contact;
    contact.contacts.resize(2);
    auto* collision = OnCarCollisionEnterEventArgs::Create(Fake<CarEntity>(8), Fake<platform::Collider>(16),
                                                           static_cast<CarColliderPartType>(2), &contact);
    // The event holds its own copy: the physics world reuses its records in the next step.
    contact.contacts.clear();
    ASSERT_NE(collision->Collision(), nullptr);
    EXPECT_EQ(collision->Collision()->contactCount(), 2);
    // The reads after each Release rely on the pool keeping the object alive. They come before any
    // further Create of the same class, which could hand the object out again with new values.
    ReferencePool::Release(collision);
    EXPECT_EQ(collision->CarEntity(), nullptr);
    EXPECT_EQ(collision->CarCollider(), nullptr);
    EXPECT_EQ(collision->Collision(), nullptr);
    EXPECT_EQ(static_cast<int>(collision->CarColliderPartType()), 2);

    auto* land = OnCarLandScorePlatformEventArgs::Create(Fake<CarEntity>(8), Fake<FinishRoadScorePlatform>(16));
    ReferencePool::Release(land);
    EXPECT_EQ(land->Car(), nullptr);
    EXPECT_EQ(land->LandPlatform(), nullptr);

    auto* coin = OnCoinCountChangedEventArgs::Create(42);
    auto* diamond = OnDiamondCountChangedEventArgs::Create(42);
    ReferencePool::Release(coin);
    ReferencePool::Release(diamond);
    // Both events were created with 42, which exposes the difference: the coin event keeps its
    // count through Release, the diamond event goes back to 0.
    EXPECT_EQ(coin->Count(), 42);
    EXPECT_EQ(diamond->Count(), 0);

    auto* opened = OnFormOpenedEventArgs::Create(Fake<GameUIFormLogic>(8), 12);
    auto* closed = OnFormClosedEventArgs::Create(12);
    ReferencePool::Release(opened);
    ReferencePool::Release(closed);
    EXPECT_EQ(opened->openedForm, nullptr);
    EXPECT_EQ(opened->openedFormType, 0);
    EXPECT_EQ(closed->closedFormType, 0);

    Setting::QualitySetting::QualityConfig config;
    auto* quality = OnQualityLevelChangedEventArgs::Create(2, &config);
    ReferencePool::Release(quality);
    EXPECT_EQ(quality->QualityConfig(), nullptr);
    EXPECT_EQ(quality->QualityLevel(), 2);

    auto* drag = OnPlayerDraggingEventArgs::Create(Fake<platform::PointerEventData>(8));
    ReferencePool::Release(drag);
    EXPECT_EQ(drag->PointerEventData(), nullptr);
}

TEST(GameEventClassesTest, SimulatedDragStartsAtTheMiddle) {
    // Built directly rather than through Create, so 0.5 is the value the constructor leaves.
    OnUISimulatePointerDragEventArgs fresh;
    EXPECT_FLOAT_EQ(fresh.DragValueNormalized(), 0.5f);
}

}  // namespace
