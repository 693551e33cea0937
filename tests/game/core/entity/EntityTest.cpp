/*
 * Exercises entities from show to hide, and the components attached to them, with a harness that
 * runs frames on demand. Showing an entity loads its prefab or reuses a pooled instance, and a
 * callback delivers the logic object. Components then join at the end of an update and run in
 * priority order from the next one. The test components append their calls to a shared list, so
 * the tests can compare exact sequences of attach, update and detach. Several tests also check
 * that reference-pool records and asset counts return to zero, and that errors reach the log or
 * the caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/entity/EntityComponentBase.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/entity/GameEntityLogic.h"
#include "game/core/entity/MonoEntity.h"
#include "game/core/entity/SpecificEntityComponentBase.h"
#include "game/core/entity/SystemEntityLogic.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"
#include "game/core/systems/EntitySystem.h"
#include "game/core/utility/EntityUtility.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/framework/resources/GameFrameworkHarness.h"

using namespace game;

namespace {

std::vector<std::string> calls;

class TestEntityLogic : public GameEntityLogic {
public:
    int initCount = 0;
    void OnInit(void* userData) override {
        GameEntityLogic::OnInit(userData);
        ++initCount;
    }
};

class TestPlainEntityLogic : public GameEntityLogic {
public:
    bool NeedEntityComponent() const override { return false; }
};

class TestMonoEntity : public MonoEntity {
public:
    int inits = 0, componentInits = 0;
    void OnInit(void* userData) override {
        MonoEntity::OnInit(userData);
        ++inits;
    }
    // Defined further down, because the body creates a MonoProbe, which in turn needs
    // TestMonoEntity as its template argument.
    void OnComponentsInit() override;
};

class TestSingletonLogic : public SystemEntityLogic<TestSingletonLogic> {};

// A component recording its calls; `P` is its priority and, with `Family`, its id.
template <int P, int Family = P>
class Probe : public EntityComponentWithId<Probe<P, Family>, SpecificEntityComponentBase<TestEntityLogic>> {
public:
    // The default name comes from the priority, so Probe<3> logs "p3". Tests pass another name to
    // tell two components with the same id apart.
    explicit Probe(std::string n = "p" + std::to_string(P), bool late = false) : name(std::move(n)), late(late) {}
    int Priority() const override { return P; }
    bool NeedLateUpdate() const override { return late; }
    void OnComponentAttach() override {
        EntityComponentBase::OnComponentAttach();
        calls.push_back(name + ".attach");
    }
    void OnComponentDetach() override {
        EntityComponentBase::OnComponentDetach();
        calls.push_back(name + ".detach");
    }
    void OnEntityUpdate(float, float) override {
        // Recorded before the hook runs, so whatever the hook causes, such as "p5.attach", appears
        // after this component's own entry.
        calls.push_back(name);
        if (onUpdate) onUpdate();
    }
    void OnEntityLateUpdate(float, float) override { calls.push_back(name + ".late"); }
    std::string name;
    bool late;
    std::function<void()> onUpdate;
};

class MonoProbe : public EntityComponentWithId<MonoProbe, SpecificEntityComponentBase<TestMonoEntity>> {
public:
    void OnComponentDetach() override {
        EntityComponentBase::OnComponentDetach();
        calls.push_back("mono.detach");
    }
    void OnEntityUpdate(float, float) override { calls.push_back("mono"); }
};

void TestMonoEntity::OnComponentsInit() {
    ++componentInits;
    // This runs again when a deactivated entity comes back, so a fresh component is made each
    // time; the previous one was detached when the entity was hidden.
    AddComponent(std::make_shared<MonoProbe>());
}

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        platform::ComponentRegistry::Register<TestEntityLogic>("TestEntityLogic");
        platform::ComponentRegistry::Register<TestPlainEntityLogic>("TestPlainEntityLogic");
        h.entities->AddEntityGroup(EntityGroupName::Car, 10.0f, 2, 60.0f, 0);
        SystemBase::Create<EntitySystem>();
    }

    // Shows the test entity and runs frames until it is shown.
    TestEntityLogic* Show(int* id = nullptr) {
        GameEntityLogic* shown = nullptr;
        int got = EntityUtility::ShowEntity("TestEntity", EntityGroupName::Car, [&](GameEntityLogic* e) { shown = e; });
        if (id) *id = got;
        // A pooled instance is delivered inside ShowEntity, so the loop may not run at all, while
        // a first load gets up to three frames. If nothing arrives, the cast of a null pointer
        // returns null, which callers can check.
        for (int i = 0; i < 3 && !shown; ++i)
            h.engine.RunFrame();
        return dynamic_cast<TestEntityLogic*>(shown);
    }

    GameFrameworkHarness h;
};

TEST_F(EntityTest, FirstShowCompletesLaterAndAPooledShowInsideTheCall) {
    GameEntityLogic* shown = nullptr;
    const int first = EntityUtility::ShowEntity("TestEntity", EntityGroupName::Car, [&](auto* e) { shown = e; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(shown, nullptr);
    EXPECT_TRUE(EntitySystem::Get()->IsEntityLoading(first));
    h.engine.RunFrame();
    auto* logic = dynamic_cast<TestEntityLogic*>(shown);
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->Available());
    EXPECT_TRUE(logic->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(logic->FrameworkEntityId(), 1);

    // Hiding deactivates the instance and keeps it for reuse, which is why the next show finds the
    // same logic object with a new entity id but without a second OnInit.
    EntityUtility::HideEntity(first);
    EXPECT_FALSE(logic->Available());
    EXPECT_FALSE(logic->gameObject()->ActiveSelf());
    shown = nullptr;
    const int second = EntityUtility::ShowEntity("TestEntity", EntityGroupName::Car, [&](auto* e) { shown = e; });
    EXPECT_EQ(second, 2);
    EXPECT_EQ(shown, logic);  // reused, completed before ShowEntity returned
    EXPECT_EQ(logic->initCount, 1);
    EXPECT_EQ(logic->FrameworkEntityId(), 2);

    // No pooled instance free: a second entity of the same asset loads.
    shown = nullptr;
    EntityUtility::ShowEntity("TestEntity", EntityGroupName::Car, [&](auto* e) { shown = e; });
    EXPECT_EQ(shown, nullptr);
    h.engine.RunFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, logic);
    // A show takes a callback record from the reference pool. Zero here means that the loaded
    // shows and the pooled one all gave theirs back.
    EXPECT_EQ(platform::ReferencePool::AcquiredCount<EntitySystem::ShowEntityCallbacks>(), 0u);
}

TEST_F(EntityTest, ShowsStillLoadingAtShutdownGiveTheirRecordsBack) {
    bool called = false;
    // No frame is run, so the show is still loading when the framework shuts down. Its record must
    // be released without the callback being called.
    EntityUtility::ShowEntity("TestEntity", EntityGroupName::Car, [&](auto*) { called = true; });
    ASSERT_EQ(platform::ReferencePool::AcquiredCount<EntitySystem::ShowEntityCallbacks>(), 1u);
    h.entities->FrameworkShutdown();
    EXPECT_FALSE(called);
    EXPECT_EQ(platform::ReferencePool::AcquiredCount<EntitySystem::ShowEntityCallbacks>(), 0u);
}

TEST_F(EntityTest, StoppedAndFailedShowsNeverCallBack) {
    int callbacks = 0;
    std::vector<std::string> errors;
    auto old = platform::Debug::SetSink([&](platform::LogType t, const std::string& m) {
        if (t == platform::LogType::Error) errors.push_back(m);
    });
    const int id = EntityUtility::ShowEntity("TestEntity", EntityGroupName::Car, [&](auto*) { ++callbacks; });
    // Stopped before any frame has run, so the load has not been delivered yet; the entity must
    // neither appear nor log an error.
    EntityUtility::TryStopEntityLoading(id);
    EntityUtility::ShowEntity("Missing", EntityGroupName::Car, [&](auto*) { ++callbacks; });
    // Neither value is the id of a shown entity. Exactly one error is expected below, so these
    // calls must not log one either.
    EntityUtility::HideEntity(0);
    EntityUtility::HideEntity(-1);
    h.engine.RunFrames(3);
    // The sink captures locals by reference, so the old one is put back before a fatal assertion
    // can leave the test.
    platform::Debug::SetSink(old);
    EXPECT_EQ(callbacks, 0);
    // Nobody listens for the failure: it is logged once, naming the asset; the stopped show says nothing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Assets/Game/Entity/Missing.prefab"), std::string::npos) << errors[0];
    EXPECT_FALSE(EntitySystem::Get()->IsEntityLoading(id));
    EXPECT_EQ(h.entities->EntityCount(), 0);
    EXPECT_EQ(platform::AssetStore::RefCount("Assets/Game/Entity/TestEntity.prefab"), 0);
    EXPECT_EQ(platform::ReferencePool::AcquiredCount<EntitySystem::ShowEntityCallbacks>(), 0u);

    int shownId = 0;
    TestEntityLogic* logic = Show(&shownId);
    ASSERT_NE(logic, nullptr);
    EntityUtility::TryStopEntityLoading(shownId);  // finished: stays shown
    EXPECT_TRUE(logic->Available());

    auto task = EntityUtility::ShowEntityAsync("TestEntity", EntityGroupName::Car);
    h.engine.RunFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_NE(task.GetResult(), nullptr);
    auto missing = EntityUtility::ShowEntityAsync("Missing", EntityGroupName::Car);
    h.engine.RunFrames(2);  // the failure is announced at the update after the load
    ASSERT_TRUE(missing.IsFaulted());
    try {
        missing.GetResult();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Assets/Game/Entity/Missing.prefab"), std::string::npos) << e.what();
    }
    // An unknown group throws at once from the call itself, while a missing prefab comes to light
    // only during loading and is reported through the log or the task.
    EXPECT_THROW(EntityUtility::ShowEntity("TestEntity", "NoSuchGroup", nullptr), std::runtime_error);
}

TEST_F(EntityTest, ComponentsAreAdmittedAfterAnUpdateAndRunInPriorityOrder) {
    TestEntityLogic* logic = Show();
    ASSERT_NE(logic, nullptr);
    // Added out of order on purpose, so that the sorted result below can come only from Priority
    // and not from the order of these calls.
    logic->AddComponent(std::make_shared<Probe<3>>());
    logic->AddComponent(std::make_shared<Probe<2>>());
    logic->AddComponent(std::make_shared<Probe<0>>());
    logic->AddComponent(std::make_shared<Probe<1>>());
    EXPECT_TRUE(logic->ContainComponent(Probe<2>::UniqueId()));  // findable at once
    calls.clear();
    h.engine.RunFrame();  // admitted at the end of this update
    EXPECT_TRUE(calls.empty());
    h.engine.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"p0", "p1", "p2", "p3"}));

    // One attached by a component during the update is admitted at the end of it, updated from the next one.
    auto* p0 = dynamic_cast<Probe<0>*>(logic->GetComponent(Probe<0>::UniqueId()));
    p0->onUpdate = [&] {
        p0->onUpdate = nullptr;
        p0->AddEntityComponent(std::make_shared<Probe<5>>());
    };
    calls.clear();
    h.engine.RunFrame();
    // The attach happens inside p0's update, so it is logged between p0 and p1, and p5 itself has
    // no update in this pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"p0", "p5.attach", "p1", "p2", "p3"}));
    calls.clear();
    h.engine.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p5"}));

    // A family replaced within a frame: the old one is dropped before the new one is admitted.
    logic->RemoveComponent(Probe<1>::UniqueId());
    // Lookup stops finding a removed component at once, though it is dropped only in the next
    // update. That lets another one with the same id be added within the same frame.
    EXPECT_FALSE(logic->ContainComponent(Probe<1>::UniqueId()));
    logic->AddComponent(std::make_shared<Probe<1>>("q1"));
    calls.clear();
    h.engine.RunFrames(2);
    // Two frames in a row: the first runs without id 1, as q1 is admitted at its end, and the
    // second runs q1 in its place between p0 and p2.
    EXPECT_EQ(calls, (std::vector<std::string>{"p0", "p2", "p3", "p5", "p0", "q1", "p2", "p3", "p5"}));

    // Attached and removed before an update: attach and detach, never updated.
    calls.clear();
    logic->AddComponent(std::make_shared<Probe<7>>());
    logic->RemoveComponent(Probe<7>::UniqueId());
    h.engine.RunFrames(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p7"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p7.detach"), 1);
}

TEST_F(EntityTest, LateUpdatesFollowTheComponentsThatAskForThem) {
    TestEntityLogic* logic = Show();
    logic->AddComponent(std::make_shared<Probe<1>>("late", true));
    h.engine.RunFrame();
    EXPECT_TRUE(logic->LateUpdateEnabled());
    calls.clear();
    h.engine.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "late.late"}));
    logic->RemoveComponent(Probe<1>::UniqueId());
    // Still on, because removal does not switch late updates off by itself; that happens in the
    // next update, which drops the component.
    EXPECT_TRUE(logic->LateUpdateEnabled());
    h.engine.RunFrame();
    EXPECT_FALSE(logic->LateUpdateEnabled());
}

TEST_F(EntityTest, HideDetachesEverythingAndReshowStartsClean) {
    int id = 0;
    TestEntityLogic* logic = Show(&id);
    logic->AddComponent(std::make_shared<Probe<1>>("admitted", true));
    h.engine.RunFrame();
    // Added after the frame, so it is still waiting for admission when the entity is hidden, and
    // the hide must detach it as well.
    logic->AddComponent(std::make_shared<Probe<2>>("waiting"));
    struct Listener {
        int heard = 0;
        void On(void*, const platform::GameEventArgs&) { ++heard; }
    } listener;
    logic->SubscribeEntityInnerEvent(OnCarJumpInnerEventArgs::UniqueId(),
                                     platform::EventHandler::Bind<&Listener::On>(&listener));
    logic->FireComponentInnerEvent(nullptr, OnCarJumpInnerEventArgs::Create(3.0f));
    EXPECT_EQ(listener.heard, 1);  // inside the firing call

    calls.clear();
    EntityUtility::HideEntity(logic);
    EXPECT_EQ(calls, (std::vector<std::string>{"admitted.detach", "waiting.detach"}));
    EXPECT_FALSE(logic->LateUpdateEnabled());
    EXPECT_FALSE(logic->ContainComponent(Probe<1>::UniqueId()));
    EXPECT_EQ(logic->QueuedInnerEventCount(), 0);
    EXPECT_EQ(logic->transform()->Parent(), logic->OriginalTransform());

    calls.clear();
    EXPECT_EQ(Show(), logic);
    h.engine.RunFrames(2);
    // An empty list proves that neither component came back with the reused instance, even after
    // two frames of updates.
    EXPECT_TRUE(calls.empty());
    logic->FireComponentInnerEvent(nullptr, OnCarJumpInnerEventArgs::Create(1.0f));
    EXPECT_EQ(listener.heard, 2);  // subscriptions stay
    // The event arguments come from the reference pool, and firing hands them over: both must have
    // been returned by now without any release in the test.
    EXPECT_EQ(platform::ReferencePool::AcquiredCount<OnCarJumpInnerEventArgs>(), 0u);
}

TEST_F(EntityTest, ComponentMisuseIsReported) {
    // Typed for another entity class: the error names both; the component is never attached.
    GameEntityLogic* plainShown = nullptr;
    EntityUtility::ShowEntity("PlainEntity", EntityGroupName::Car, [&](auto* e) { plainShown = e; });
    h.engine.RunFrame();
    ASSERT_NE(plainShown, nullptr);
    plainShown->AddComponent(std::make_shared<Probe<1>>());  // no components on this entity: ignored
    EXPECT_FALSE(plainShown->ContainComponent(Probe<1>::UniqueId()));

    class Other : public GameEntityLogic {};
    platform::GameObject* go = platform::GameObject::Create("Other");
    auto* other = go->AddComponent<Other>();
    // Called by hand, because this object was created directly and not through the entity system.
    // With the entity initialised and shown, the failure below is about its type.
    other->OnInit(nullptr);
    other->OnShow(nullptr);
    calls.clear();
    try {
        other->AddComponent(std::make_shared<Probe<1>>());
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("组件 ", 0), 0u);
        EXPECT_NE(message.find("附加到的实体Other无法转换到类型 "), std::string::npos);
        EXPECT_NE(message.find("TestEntityLogic 上"), std::string::npos);
    }
    EXPECT_TRUE(calls.empty());

    TestEntityLogic* logic = Show();
    logic->AddComponent(std::make_shared<Probe<2>>());
    // The first Probe<2> is still waiting for admission, and a clash with a waiting component is
    // thrown to the caller. A clash with an admitted one passes AddComponent and is reported at
    // admission.
    EXPECT_THROW(logic->AddComponent(std::make_shared<Probe<2>>("again")), std::invalid_argument);
}

TEST_F(EntityTest, ADuplicateAtAdmissionLeavesEveryWaitingComponentInPlace) {
    TestEntityLogic* logic = Show();
    ASSERT_NE(logic, nullptr);
    logic->AddComponent(std::make_shared<Probe<2>>("a"));
    h.engine.RunFrame();
    logic->AddComponent(std::make_shared<Probe<3>>("b"));      // waits in front of the duplicate
    logic->AddComponent(std::make_shared<Probe<2>>("again"));  // the id of an admitted, available component
    std::vector<std::string> errors;
    auto old = platform::Debug::SetSink([&](platform::LogType t, const std::string& m) {
        if (t == platform::LogType::Exception) errors.push_back(m);
    });
    h.engine.RunFrame();
    platform::Debug::SetSink(old);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("same key"), std::string::npos) << errors[0];

    // Everything is where it was: a remove and a hide reach every component once.
    calls.clear();
    logic->RemoveComponent(Probe<3>::UniqueId());
    // An admission abandoned halfway could leave b both admitted and waiting, and it would then be
    // detached twice. One entry shows that it is held in one place only.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.detach"}));
    calls.clear();
    EntityUtility::HideEntity(logic);
    // The component named "again" was never admitted, so its detach shows that the hide reaches
    // the waiting components too, after the admitted ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.detach", "again.detach"}));

    // A component detached after the walk passed it gives way to a successor of its id in the same update.
    logic = Show();
    ASSERT_NE(logic, nullptr);
    logic->AddComponent(std::make_shared<Probe<0>>("old"));
    logic->AddComponent(std::make_shared<Probe<3>>("swapper"));
    h.engine.RunFrame();
    auto* swapper = dynamic_cast<Probe<3>*>(logic->GetComponent(Probe<3>::UniqueId()));
    // Priority 3 runs after priority 0, so the walk has already passed "old" when it is removed
    // here. It must still be dropped before "new" is admitted, or the two ids would clash.
    swapper->onUpdate = [&] {
        swapper->onUpdate = nullptr;
        swapper->RemoveEntityComponent(Probe<0>::UniqueId());
        swapper->AddEntityComponent(std::make_shared<Probe<0>>("new"));
    };
    errors.clear();
    old = platform::Debug::SetSink([&](platform::LogType t, const std::string& m) {
        if (t == platform::LogType::Exception) errors.push_back(m);
    });
    h.engine.RunFrame();
    calls.clear();
    // The swap was made in the previous frame and "new" was admitted at its end, so this is the
    // first frame that updates it.
    h.engine.RunFrame();
    platform::Debug::SetSink(old);
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "swapper"}));
    EXPECT_EQ(dynamic_cast<Probe<0>*>(logic->GetComponent(Probe<0>::UniqueId()))->name, "new");
}

TEST_F(EntityTest, OnlyOneSystemEntityInstanceMayBeShown) {
    platform::GameObject* a = platform::GameObject::Create("A");
    auto* first = a->AddComponent<TestSingletonLogic>();
    first->OnInit(nullptr);
    first->OnShow(nullptr);
    EXPECT_EQ(TestSingletonLogic::Get(), first);
    // Creating and initialising a second instance is allowed; the rule of a single instance
    // applies when it is shown.
    auto* second = platform::GameObject::Create("B")->AddComponent<TestSingletonLogic>();
    second->OnInit(nullptr);
    try {
        second->OnShow(nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("系统单例", 0), 0u);
        EXPECT_NE(message.find("已经存在"), std::string::npos);
    }
    first->OnHide(false, nullptr);
    EXPECT_EQ(TestSingletonLogic::Get(), nullptr);
}

TEST_F(EntityTest, SceneEntitiesShowOnTheirFirstUpdateAndHideWhenDeactivated) {
    platform::GameObject* go = platform::GameObject::Create("Turntable");
    auto* mono = go->AddComponent<TestMonoEntity>();
    EXPECT_EQ(mono->inits, 0);
    calls.clear();
    h.engine.RunFrame();  // init, show, components set up
    EXPECT_EQ(mono->inits, 1);
    EXPECT_EQ(mono->componentInits, 1);
    EXPECT_TRUE(mono->Available());
    // The component set up in the first update is admitted at the end of the next one, so these
    // two frames give exactly one "mono" entry.
    h.engine.RunFrames(2);  // admitted, then updated
    EXPECT_EQ(calls, std::vector<std::string>{"mono"});
    go->SetActive(false);
    EXPECT_FALSE(mono->Available());
    EXPECT_EQ(calls.back(), "mono.detach");
    // Reactivating does not initialise again: the next update shows the entity and sets up its
    // components, so inits stays 1 while componentInits becomes 2.
    go->SetActive(true);
    EXPECT_TRUE(go->ActiveInHierarchy());
    h.engine.RunFrame();
    EXPECT_EQ(mono->inits, 1);
    EXPECT_EQ(mono->componentInits, 2);
}

TEST_F(EntityTest, AnEntityDestroyedFromOutsideIsDropped) {
    int id = 0;
    TestEntityLogic* logic = Show(&id);
    logic->AddComponent(std::make_shared<Probe<1>>());
    // The object is destroyed without HideEntity, so the entity system has to notice by itself.
    // From here on logic must not be used; only the id is kept for the checks.
    platform::Object::DestroyImmediate(logic->gameObject());
    h.engine.RunFrames(2);
    EXPECT_EQ(h.entities->GetEntity(id), nullptr);
    // Hiding an id that is no longer known does nothing, so a caller that kept the id of a
    // destroyed entity may still pass it.
    EntityUtility::HideEntity(id);
    EXPECT_NE(Show(), nullptr);  // a fresh instance
}

TEST_F(EntityTest, GroupsReleaseUnusedInstancesByTheirRules) {
    // The group checks for releases every second, keeps at most 1 unused instance at such a check
    // and lets an unused one expire after 2 seconds. The frame counts below are chosen to pass
    // these times.
    h.entities->AddEntityGroup("Short", 1.0f, 1, 2.0f, 0);
    std::vector<GameEntityLogic*> shown;
    std::vector<int> ids;
    // No frame runs between the shows, so there is no free instance to reuse and each show loads
    // its own.
    for (int i = 0; i < 3; ++i)
        ids.push_back(EntityUtility::ShowEntity("TestEntity", "Short", [&](auto* e) { shown.push_back(e); }));
    h.engine.RunFrame();
    ASSERT_EQ(shown.size(), 3u);
    platform::EntityGroup* group = h.entities->GetEntityGroup("Short");
    EXPECT_EQ(group->InstanceCount(), 3);  // in use: the capacity does not apply
    for (int id : ids)
        EntityUtility::HideEntity(id);
    h.engine.RunFrames(61);  // a release check: down to the capacity
    EXPECT_EQ(group->InstanceCount(), 1);
    // The capacity would keep the last instance for good; only its expiry removes it, and with it
    // the last reference to the prefab.
    h.engine.RunFrames(120);  // unused for the expire time
    EXPECT_EQ(group->InstanceCount(), 0);
    EXPECT_EQ(platform::AssetStore::RefCount("Assets/Game/Entity/TestEntity.prefab"), 0);
}

}  // namespace
