/*
 * Checks the engine's frame loop, object lifetime, transforms and clock. Recorder writes its
 * callbacks to the log the fixture points journal at, so tests compare whole sequences of names
 * after stepping frames by hand. Frames last 1/60 s while fixed steps last 0.02 s, which decides
 * in which frames a FixedUpdate appears. The reference and transform tests read the objects
 * directly instead of the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Engine.h"

using namespace platform;

namespace {

// Set only while a test body runs. Recorders that are still alive when the engine is torn down
// find it null, and Note then drops their events.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& e) {
    if (journal) journal->push_back(e);
}

struct Recorder : Behaviour {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Awake() override { Note(tag + ".Awake"); }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override { Note(tag + ".Start"); }
    void FixedUpdate() override { Note(tag + ".FixedUpdate"); }
    void Update() override { Note(tag + ".Update"); }
    void LateUpdate() override { Note(tag + ".LateUpdate"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

// Same callbacks as Recorder; only the order differs, and the lower number runs first.
struct Early : Recorder {
    using Recorder::Recorder;
    int ExecutionOrder() const override { return -100; }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
    // Declared after log, so it is destroyed first and the log outlives the objects that write to
    // it.
    Engine engine;
};

}  // namespace

TEST_F(EngineTest, LifecycleRunsInEngineOrder) {
    GameObject* go = GameObject::Create("a");
    // AddComponent runs Awake and OnEnable before it returns, while Start waits for the first
    // frame.
    go->AddComponent<Recorder>("r");
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();
    // First frame at 1/60 s has no fixed step yet (0.0167 < 0.02).
    engine.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    log.clear();
    engine.RunFrame();  // 0.0333 accumulated: one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(EngineTest, ExecutionOrderPutsEarlyBehavioursFirst) {
    GameObject* go = GameObject::Create("a");
    // Added before the early one on purpose: if order of creation decided, the checks below would
    // fail.
    go->AddComponent<Recorder>("late");
    go->AddComponent<Early>("early");
    engine.RunFrame();
    // Drops the first frame, which holds the Start calls and no fixed step. The second frame has
    // one, so the log begins with two FixedUpdate entries, followed by two Update entries at index
    // 2 and 3.
    log.clear();
    engine.RunFrame();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "early.FixedUpdate");
    EXPECT_EQ(log[2], "early.Update");
    EXPECT_EQ(log[3], "late.Update");
}

TEST_F(EngineTest, InactiveObjectDefersAwakeAndDestroyIsDeferredToEndOfFrame) {
    GameObject* parent = GameObject::Create("p");
    // The child is active itself, but its parent is not, and that is enough to hold back Awake
    // until the parent is switched on.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    ObjectRef<GameObject> ref(child);
    // Destroying the parent takes the child along, which is why the reference to the child goes
    // null and the live count falls to 0.
    Object::Destroy(parent);
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    engine.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.back(), "c.OnDestroy");
    EXPECT_EQ(engine.GetWorld().LiveObjectCount(), 0u);
}

// A kept reference stands wherever the plain pointer did: tests, comparisons and conversions read the live
// object, and all of them read null once it is destroyed.
TEST_F(EngineTest, ObjectRefReadsAsThePointerUntilTheObjectIsDestroyed) {
    GameObject* go = GameObject::Create("o");
    GameObject* other = GameObject::Create("other");
    ObjectRef<GameObject> ref = go;
    ObjectRef<Transform> transform = go->transform();
    ObjectRef<GameObject> empty;
    GameObject* plain = ref;
    // Converts to a pointer to the base class as well, without an explicit Get.
    const Object* base = ref;
    EXPECT_EQ(plain, go);
    EXPECT_EQ(base, go);
    EXPECT_TRUE(ref == go && go == ref && ref != other && ref != nullptr && ref == ObjectRef<GameObject>(go));
    EXPECT_TRUE(empty == nullptr && !empty && empty != ref);
    EXPECT_EQ(transform->gameObject(), ref);
    std::vector<ObjectRef<GameObject>> kept{other, go};
    // The search compares stored references with a plain pointer and finds go at index 1.
    EXPECT_EQ(std::find(kept.begin(), kept.end(), go) - kept.begin(), 1);

    Object::Destroy(go);
    engine.RunFrame();
    // A plain pointer isn't cleared by the destruction, so it has to be read from the reference
    // again.
    plain = ref;
    EXPECT_EQ(plain, nullptr);
    EXPECT_TRUE(!ref && ref == nullptr && ref != other && ref == empty);
    EXPECT_EQ(transform, nullptr) << "a component goes with its object";
    EXPECT_EQ(kept[1], nullptr);
    EXPECT_EQ(std::find(kept.begin(), kept.end(), other) - kept.begin(), 0);
}

TEST_F(EngineTest, HierarchyTransformsRoundTrip) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({1, 2, 3});
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    p->transform()->SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("c", p->transform());
    // Scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's (1, 2, 3), this lands at
    // (3, 2, 3).
    c->transform()->SetLocalPosition({0, 0, 1});
    // +90 about Y turns forward (+Z) to right (+X); scale 2 doubles the offset.
    EXPECT_EQ(c->transform()->Position(), Vector3(3, 2, 3));
    EXPECT_EQ(c->transform()->Forward(), Vector3(1, 0, 0));
    Vector3 world{-4, 5, 9};
    EXPECT_EQ(c->transform()->TransformPoint(c->transform()->InverseTransformPoint(world)), world);
    // With true, the local values are recomputed so that the world position survives the change of
    // parent.
    c->transform()->SetParent(nullptr, true);
    EXPECT_EQ(c->transform()->Position(), Vector3(3, 2, 3));
    // An empty path names the transform itself.
    EXPECT_EQ(p->transform()->Find(""), p->transform());
}

TEST(MathTest, EulerAnglesRoundTripInZxyOrder) {
    Vector3 cases[] = {{10, 20, 30}, {80, 170, 300}, {0, 0, 45}, {350, 5, 0}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        // Compares rotations, not angles, since different triples can describe the same rotation:
        // 350 and -10 degrees, for example.
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_TRUE(q == back) << e.x << "," << e.y << "," << e.z;
    }
    // Z is applied first: roll then yaw.
    Quaternion q = Quaternion::Euler(0, 90, 90);
    // Roll by 90 takes right to up, and the yaw about Y leaves up alone. In the opposite order
    // right would end at (0, 0, -1).
    EXPECT_EQ(q * Vector3::right(), Vector3(0, 1, 0));
    EXPECT_EQ(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), Vector3(1, 0, 0));
}

TEST_F(EngineTest, TimeScaleZeroStopsFixedStepsAndScaledTime) {
    Time::SetTimeScale(0.0f);
    GameObject::Create("a")->AddComponent<Recorder>("r");
    engine.RunFrames(10);
    for (auto& e : log)
        EXPECT_EQ(e.find("FixedUpdate"), std::string::npos);
    EXPECT_EQ(Time::ElapsedTime(), 0.0);
    // Unscaled time goes on through the ten stopped frames, while the scaled clock stays at
    // exactly 0.
    EXPECT_NEAR(Time::UnscaledTime(), 10.0 / 60.0, 1e-6);
    Time::SetTimeScale(1.0f);
    engine.RunFrames(60);
    int fixed = 0;
    for (auto& e : log)
        fixed += e == "r.FixedUpdate";
    // 60 frames at 1/60 s divided into steps of 0.02 s. The log still holds the first ten frames,
    // but they contributed no FixedUpdate.
    EXPECT_EQ(fixed, 50);  // one second of game time
}
