/*
 * Drives the system registry frame by frame and checks when a system becomes findable, when it
 * starts to be updated and when it is dropped. A created system can be looked up at once if its id
 * is free, while its updates start only after an admission step at the end of an update, and an
 * admitted system leaves the registry in a later removal pass. The fixture resets the framework
 * and adds a fresh SystemEntry before each test. Probe writes its lifecycle calls to a shared
 * journal so that tests can compare their order, and TearDown fails a test that left a task error
 * unobserved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/Framework.h"
#include "game/core/systems/SystemBase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Engine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/tasks/Waits.h"

using namespace game;

namespace {

std::vector<std::string> journal;

struct Probe : SystemWithId<Probe> {
    int updates = 0;
    std::function<void()> onUpdate;
    void OnEnable() override { journal.push_back("Probe.OnEnable"); }
    void OnUpdate(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void OnDisable() override {
        SystemBase::OnDisable();
        journal.push_back("Probe.OnDisable");
    }
    void OnApplicationQuit() override { journal.push_back("Probe.OnApplicationQuit"); }
};

struct Other : SystemWithId<Other> {
    int updates = 0;
    std::string arg;
    // OnEnable copies arg into this field, so its value shows which call came first. For
    // Create<Other>("x"), "unset" would mean that OnEnable never ran, "" that it ran before
    // Construct, and "x" that it ran after it.
    std::string argSeenByOnEnable = "unset";
    void OnEnable() override { argSeenByOnEnable = arg; }
    void Construct(std::string a) { arg = std::move(a); }
    void OnUpdate(float) override { ++updates; }
};

struct FamilyBase : SystemWithId<FamilyBase> {};
struct MemberA : FamilyMember<MemberA, FamilyBase> {};
struct MemberB : FamilyMember<MemberB, FamilyBase> {};

// Removes itself, then keeps using its fields after a delay in its own flow.
struct SelfRemover : SystemWithId<SelfRemover> {
    std::vector<int> payload = std::vector<int>(64, 7);
    platform::Task<> RemoveThenWait(int* seen) {
        // The shared pointer lives in the coroutine frame, so it still owns the system after
        // RemoveSelf and through the delay. Without it the read of payload after the await could
        // touch a freed object once the test's own pointer is gone.
        auto self = SharedThis(this);
        RemoveSelf();
        co_await platform::Delay(0.5);
        *seen = payload[63];  // the registry dropped us long ago; the flow keeps us alive
    }
};

class SystemRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Framework::ResetForTests();
        platform::GameObject::Create("SystemEntry")->AddComponent<SystemEntry>();
        platform::ResetUnobservedErrorCount();
    }
    void TearDown() override { EXPECT_EQ(platform::UnobservedErrorCount(), 0); }
    platform::Engine engine;
};

}  // namespace

TEST_F(SystemRegistryTest, CreatedOutsideUpdateIsFoundAtOnceAndFirstUpdatedTheFrameAfterAdmission) {
    auto probe = SystemBase::Create<Probe>();
    EXPECT_EQ(Probe::Get(), probe.get());
    EXPECT_TRUE(SystemEntry::ContainSystem(Probe::StaticId()));
    engine.RunFrame();  // admitted at the end of this update
    EXPECT_EQ(probe->updates, 0);
    engine.RunFrame();
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(SystemRegistryTest, CreatedInsideAnotherUpdateIsAdmittedAtTheEndOfThatUpdate) {
    auto probe = SystemBase::Create<Probe>();
    engine.RunFrame();
    std::shared_ptr<Other> other;
    probe->onUpdate = [&] {
        if (!other) other = SystemBase::Create<Other>("x");
    };
    engine.RunFrame();  // Probe creates Other; not updated in this pass
    ASSERT_TRUE(other);
    EXPECT_EQ(other->updates, 0);
    engine.RunFrame();
    EXPECT_EQ(other->updates, 1);
    // Arguments are stored after registration, so OnEnable never sees them.
    EXPECT_EQ(other->argSeenByOnEnable, "");
    EXPECT_EQ(other->arg, "x");
}

TEST_F(SystemRegistryTest, RemovedSystemStaysFindableUntilTheNextRemovalPass) {
    auto probe = SystemBase::Create<Probe>();
    engine.RunFrame();
    probe->RemoveSelf();
    probe->RemoveSelf();  // twice: OnDisable twice, dropped once
    EXPECT_EQ(Probe::Get(), probe.get());
    EXPECT_FALSE(probe->Available());
    // Taken after RemoveSelf, so the comparison below proves that the pass which drops the system
    // does not update it one last time.
    int before = probe->updates;
    engine.RunFrame();
    EXPECT_EQ(probe->updates, before);
    EXPECT_EQ(Probe::Get(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Probe.OnDisable"), 2);
    SystemEntry::RemoveSystem(Probe::StaticId());  // nothing holds the id: nothing happens
}

TEST_F(SystemRegistryTest, CreatedAndRemovedInOneFrameIsNeverAdmitted) {
    auto probe = SystemBase::Create<Probe>();
    probe->RemoveSelf();
    // A system still waiting for admission disappears from lookup at once, unlike an admitted one,
    // which stays findable until the removal pass.
    EXPECT_EQ(Probe::Get(), nullptr);
    engine.RunFrames(2);
    EXPECT_EQ(probe->updates, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Probe.OnEnable", "Probe.OnDisable"}));
}

TEST_F(SystemRegistryTest, FamilyMemberReplacedInOneFrame) {
    auto a = SystemBase::Create<MemberA>();
    engine.RunFrame();
    a->RemoveSelf();
    auto b = SystemBase::Create<MemberB>();
    // Until the removal pass the family's id still answers with the removed member.
    EXPECT_EQ(FamilyBase::Get(), a.get());
    // The shared family id still leads to the MemberA object, and that is not a MemberB, so this
    // typed lookup gives null even though b already exists.
    EXPECT_EQ(MemberB::Get(), nullptr);
    engine.RunFrame();
    EXPECT_EQ(FamilyBase::Get(), b.get());
    EXPECT_EQ(MemberB::Get(), b.get());
    EXPECT_EQ(MemberA::Get(), nullptr);
}

TEST_F(SystemRegistryTest, DuplicateIdAtAdmissionIsAnError) {
    auto first = SystemBase::Create<Probe>();
    engine.RunFrame();
    auto second = SystemBase::Create<Probe>();
    int errors = 0;
    auto old = platform::Debug::SetSink(
        [&](platform::LogType t, const std::string&) { errors += t == platform::LogType::Exception; });
    auto behind = SystemBase::Create<Other>("behind");
    engine.RunFrame();
    // The second frame would raise the count to 2 if the refused system stayed in the queue and
    // were tried again.
    engine.RunFrame();
    platform::Debug::SetSink(old);
    EXPECT_EQ(errors, 1) << "reported once, not every frame";
    EXPECT_EQ(Probe::Get(), first.get());
    EXPECT_EQ(Other::Get(), behind.get()) << "a refused duplicate must not block the systems queued after it";
    EXPECT_FALSE(second->Available());
}

TEST_F(SystemRegistryTest, ARefusedDuplicateIsDisabledSoWhatItsOnEnableStartedEndsWithIt) {
    auto first = SystemBase::Create<Probe>();
    engine.RunFrame();
    auto second = SystemBase::Create<Probe>();
    auto old = platform::Debug::SetSink([](platform::LogType, const std::string&) {});
    engine.RunFrame();
    platform::Debug::SetSink(old);
    // Both creations run OnEnable, because the duplicate is detected only at admission. The single
    // OnDisable must belong to the second system, as the first is still available.
    EXPECT_EQ(journal, (std::vector<std::string>{"Probe.OnEnable", "Probe.OnEnable", "Probe.OnDisable"}));
    EXPECT_FALSE(second->Available());
    EXPECT_TRUE(first->Available()) << "the admitted system keeps running";
    EXPECT_EQ(Probe::Get(), first.get());
}

TEST_F(SystemRegistryTest, UpdatesContinueAtTimeScaleZero) {
    auto probe = SystemBase::Create<Probe>();
    platform::Time::SetTimeScale(0.0f);
    engine.RunFrames(3);
    // Three frames give two updates, as the first frame only admits the system.
    EXPECT_EQ(probe->updates, 2);
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(SystemRegistryTest, QuitCallsOnApplicationQuitOnEverySystemAfterResettingTimeScale) {
    auto admitted = SystemBase::Create<Probe>();
    engine.RunFrame();
    auto waiting = SystemBase::Create<Other>("w");
    platform::GameObject::Create("Framework")->AddComponent<Framework>();
    engine.RunFrame();  // Framework starts
    platform::Time::SetTimeScale(0.0f);
    platform::Application::Quit();
    EXPECT_TRUE(Framework::IsApplicationQuitting());
    // Cleared so that the comparison below holds only what destroying the SystemEntry object
    // causes, without the earlier OnEnable.
    journal.clear();
    platform::Object::DestroyImmediate(SystemEntry::Instance()->gameObject());
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Probe.OnApplicationQuit"}));
    EXPECT_TRUE(admitted->Available());  // quit does not disable
}

TEST_F(SystemRegistryTest, SystemRemovingItselfThenAwaitingInItsOwnFlowStaysAlive) {
    std::weak_ptr<SelfRemover> watch;
    int seen = 0;
    {
        auto s = SystemBase::Create<SelfRemover>();
        watch = s;
        engine.RunFrame();
        s->RemoveThenWait(&seen).Forget();
    }
    engine.RunFrames(5);  // dropped by the registry; only the flow keeps it
    EXPECT_EQ(SelfRemover::Get(), nullptr);
    EXPECT_FALSE(watch.expired());
    // Five frames must add up to less than the 0.5 second delay and all 45 to more, so both counts
    // depend on the engine's frame step.
    engine.RunFrames(40);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(watch.expired());  // freed when its flow ended
}
