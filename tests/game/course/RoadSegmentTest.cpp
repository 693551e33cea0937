/*
 * Drives road pieces through showing, updating, physics steps, moving and hiding, and checks what
 * reaches their elements. Probe elements write each forwarded call to a shared log, which the
 * tests clear before the stretch they want to judge and then compare or count. The remaining tests
 * cover side decoration groups, the recording and restoring of rigid bodies, and the points that
 * steer AI cars.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/course/CourseTestSupport.h"
#include "game/course/road/AiBehaviourPointLocal.h"
#include "game/course/road/AiBehaviourPointWorld.h"
#include "game/course/road/AiJumpPointWorld.h"
#include "game/course/road/RigidbodiesHandle.h"
#include "game/course/road/RoadElement.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldDescription.h"

using namespace game;
using course_test::CourseHarness;

namespace {

// Global because the elements are created from the test pieces' data and have no way back to the
// test. It outlives a single test, so the fixture clears it first.
std::vector<std::string> calls;

// Logs every call the piece forwards to it.
class ProbeRoadElement final : public RoadElement {
public:
    // The "+owner" suffix is written only if the owner is already set at this moment, so the log
    // text itself proves that the piece assigns the owner before it calls init.
    void OnInit() override {
        RoadElement::OnInit();
        calls.push_back(label + ".init" + (OwnerRoad() ? "+owner" : ""));
    }
    void OnShow() override { calls.push_back(label + ".show"); }
    // The base version is called too, here and in the move call, because the moved flag that the
    // tests read is kept by the base class and not by the probe.
    void OnHide() override {
        RoadElement::OnHide();
        calls.push_back(label + ".hide");
    }
    void OnUpdate(float) override { calls.push_back(label + ".update"); }
    // A step of any length other than 0.02 s is logged with a "?" at the end. Count compares whole
    // strings, so such a step is missing from the "a.fixed" count and shows up under "a.fixed?".
    void OnFixedUpdate(float elapseSeconds) override {
        calls.push_back(label + ".fixed" + (elapseSeconds == 0.02f ? "" : "?"));
    }
    void OnRoadPositionMoved() override {
        RoadElement::OnRoadPositionMoved();
        calls.push_back(label + ".moved");
    }
    // Makes the label a field that can be filled from the piece's data, which is how the two
    // probes come to be called "a" and "b" in the log.
    static void Describe(platform::FieldSet<ProbeRoadElement>& f) { f.Field("label", &ProbeRoadElement::label); }
    std::string label;
};

// Reads plain records: no references, no assets.
struct PlainReader final : platform::FieldReader {
    std::string Where() const override { return "test" + FieldPath(); }
    std::shared_ptr<platform::Asset> LoadAsset(const std::string&) override { return nullptr; }
    // Deferred work is dropped and never run, so this reader suits only records that hold no
    // references to resolve later.
    void Defer(std::function<void(platform::FieldReader&)>) override {}
    platform::ReferenceTarget Resolve(const std::string&) override { return {}; }
};

int Count(const std::string& call) {
    int n = 0;
    for (const auto& c : calls)
        n += c == call;
    return n;
}

class RoadSegmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // The type has to be known under this name before a test shows a piece whose data contains
        // a probe.
        platform::ComponentRegistry::Register<ProbeRoadElement>("ProbeRoadElement");
    }
    CourseHarness h;
};

TEST_F(RoadSegmentTest, PieceForwardsEveryCallToItsElementsInListOrder) {
    int id = 0;
    auto* piece = h.Show<MainRoadSegmentEntity>("Test/ProbePiece", &id);
    ASSERT_NE(piece, nullptr);
    auto* a = dynamic_cast<ProbeRoadElement*>(piece->RoadElements()[0].Get());
    ASSERT_NE(a, nullptr);
    // Owner first, then init; then the show, all before any update.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "a.init+owner");
    EXPECT_EQ(calls[1], "b.init+owner");
    EXPECT_EQ(calls[2], "a.show");
    EXPECT_EQ(calls[3], "b.show");
    EXPECT_EQ(a->OwnerRoad(), piece);
    EXPECT_EQ(a->CacheTransform(), a->transform());

    calls.clear();
    h.engine.RunFrame();
    EXPECT_EQ(Count("a.update"), 1);
    EXPECT_EQ(Count("b.update"), 1);
    // One frame is 1/60 s, shorter than a physics step of 0.02 s, so it may hold no step at all.
    // The test therefore compares the two elements with each other and does not expect a fixed
    // number.
    EXPECT_EQ(Count("a.fixed"), Count("b.fixed"));
    EXPECT_GE(Count("a.fixed"), 0);
    EXPECT_EQ(Count("a.fixed?"), 0) << "physics steps forward the fixed step length";
    EXPECT_FALSE(a->IsPositionMoved());

    piece->OnPositionMoved();
    EXPECT_TRUE(a->IsPositionMoved());
    EXPECT_EQ(Count("a.moved"), 1);

    calls.clear();
    EntityUtility::HideEntity(id);
    h.engine.RunFrame();
    // The whole log is compared, so this also proves that the frame that hides the piece forwards
    // no update and no physics step.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.hide", "b.hide"}));
    EXPECT_FALSE(a->IsPositionMoved());

    // A pooled show runs no second init, and the flag stays down until the next placement.
    calls.clear();
    // The pool hands back the same piece, which is also why the element pointer taken before the
    // hide can still be used.
    auto* again = h.Show<MainRoadSegmentEntity>("Test/ProbePiece");
    ASSERT_EQ(again, piece);
    EXPECT_EQ(Count("a.init+owner"), 0);
    EXPECT_EQ(Count("a.show"), 1);
    h.engine.RunFrame();
    EXPECT_FALSE(a->IsPositionMoved());
}

TEST_F(RoadSegmentTest, PhysicsStepsReachElementsOnlyWhileThePieceIsShown) {
    int id = 0;
    auto* piece = h.Show<MainRoadSegmentEntity>("Test/ProbePiece", &id);
    ASSERT_NE(piece, nullptr);
    calls.clear();
    for (int i = 0; i < 6; ++i)
        h.engine.RunFrame();  // 0.1 s at 60 frames a second: five steps of 0.02 s
    EXPECT_EQ(Count("a.fixed"), 5);
    EntityUtility::HideEntity(id);
    h.engine.RunFrame();
    // Cleared after the hiding frame, so that only the frames in which the piece is already hidden
    // are counted.
    calls.clear();
    for (int i = 0; i < 6; ++i)
        h.engine.RunFrame();
    EXPECT_EQ(Count("a.fixed"), 0);
}

// A piece keeps its elements across frames: one destroyed from outside reads null from the next frame on
// (not a dangling pointer), and the piece goes on with the others.
TEST_F(RoadSegmentTest, ElementDestroyedFromOutsideReadsNullAndIsSkipped) {
    int id = 0;
    auto* piece = h.Show<MainRoadSegmentEntity>("Test/ProbePiece", &id);
    ASSERT_NE(piece, nullptr);
    ASSERT_GE(piece->RoadElements().size(), 2u);
    // Destroy takes effect at the end of the frame. The element therefore still reads as present
    // on the next line and as null after the frame has run.
    platform::Object::Destroy(piece->RoadElements()[0]);
    EXPECT_NE(piece->RoadElements()[0], nullptr) << "destruction waits for the end of the frame";
    h.engine.RunFrame();
    EXPECT_EQ(piece->RoadElements()[0], nullptr);
    EXPECT_FALSE(piece->RoadElements()[0]);

    calls.clear();
    h.engine.RunFrame();
    piece->OnPositionMoved();
    EntityUtility::HideEntity(id);
    h.engine.RunFrame();
    EXPECT_EQ(Count("a.update"), 0);
    // Two frames ran since the log was cleared, but the piece was hidden before the second, so the
    // surviving element has exactly one update.
    EXPECT_EQ(Count("b.update"), 1);
    EXPECT_EQ(Count("b.moved"), 1);
    EXPECT_EQ(Count("a.hide"), 0);
    EXPECT_EQ(Count("b.hide"), 1);
}

TEST_F(RoadSegmentTest, PieceWithoutElementsShowsUpdatesAndHides) {
    int id = 0;
    auto* piece = h.Show<MainRoadSegmentEntity>("Test/EmptyPiece", &id);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->RoadElements().empty());
    EXPECT_FALSE(piece->NeedEntityComponent());
    piece->OnPositionMoved();
    h.engine.RunFrame();
    EntityUtility::HideEntity(id);
    EXPECT_NO_THROW(h.engine.RunFrame());
}

TEST_F(RoadSegmentTest, SideDecorationGroupsHideByQualityIndices) {
    auto* side = h.Show<SideRoadEntity>("Test/Side");
    ASSERT_NE(side, nullptr);
    platform::Transform* root = side->transform();
    // Find must succeed for the names used here, since its result is used without a check: "G0"
    // belongs to group 0, "G1a" and "G1b" to group 1.
    auto active = [&](const char* name) { return root->Find(name)->gameObject()->ActiveSelf(); };
    const std::vector<int> second{1};
    side->EnableHideGameObjectAssemble(&second);
    EXPECT_TRUE(active("G0"));
    EXPECT_FALSE(active("G1a"));
    EXPECT_FALSE(active("G1b"));

    side->EnableHideGameObjectAssemble(nullptr);  // no configuration: nothing changes
    EXPECT_FALSE(active("G1a"));

    struct Case {
        std::vector<int> indices;
        bool g0, g1;
    };
    // A call sets the state of both groups and does not add to the one before: the empty list
    // brings back group 1, hidden above, and {0} hides group 0 alone. The indices -1 and 2 match
    // no group and are passed over. An empty list thus shows everything, while a null pointer
    // leaves things as they are.
    for (const Case& c :
         {Case{{}, true, true}, Case{{-1, 2}, true, true}, Case{{0}, false, true}, Case{{0, 1}, false, false}}) {
        side->EnableHideGameObjectAssemble(&c.indices);
        EXPECT_EQ(active("G0"), c.g0);
        EXPECT_EQ(active("G1a"), c.g1);
        EXPECT_EQ(active("G1b"), c.g1);
    }
    EXPECT_EQ(SideRoadEntity().HideGameObjectsAssembles().size(), 1u) << "a new side piece has one empty group";
}

TEST(RigidbodiesHandleTest, ResetRestoresTheLastRecordingAndSkipsDestroyedBodies) {
    platform::Engine engine;
    platform::GameObject* parent = platform::GameObject::Create("Wall");
    std::vector<platform::Rigidbody*> bodies;
    for (int i = 0; i < 3; ++i) {
        platform::GameObject* piece = platform::GameObject::Create("Piece" + std::to_string(i), parent->transform());
        piece->transform()->SetLocalPosition(platform::Vector3(float(i), 0, 0));
        bodies.push_back(piece->AddComponent<platform::Rigidbody>());
    }
    RigidbodiesHandle handle;
    handle.RecordRigidbodies(bodies);
    bodies[0]->transform()->SetLocalPosition(platform::Vector3(5, 5, 5));
    handle.RecordRigidbodies(bodies);  // the second recording replaces the first

    // Breaks the wall up: the bodies leave their parent, fall far below it and become movable, so
    // parent, local position and kinematic state all have to be restored.
    for (platform::Rigidbody* b : bodies) {
        b->transform()->SetParent(nullptr, true);
        b->transform()->SetPosition(platform::Vector3(0, -50, 0));
        b->SetIsKinematic(false);
    }
    // From here on bodies[1] in the test's own list points to a dead object and must not be used;
    // the handle's entry for it reads null instead.
    platform::Object::DestroyImmediate(bodies[1]->gameObject());
    handle.ResetRigidbodies(true);

    EXPECT_EQ(bodies[0]->transform()->Parent(), parent->transform());
    EXPECT_EQ(bodies[0]->transform()->LocalPosition(), platform::Vector3(5, 5, 5));
    EXPECT_TRUE(bodies[0]->IsKinematic());
    EXPECT_EQ(bodies[2]->transform()->Parent(), parent->transform());
    EXPECT_EQ(bodies[2]->transform()->LocalPosition(), platform::Vector3(2, 0, 0));
    EXPECT_TRUE(bodies[2]->IsKinematic());
    EXPECT_EQ(handle.Rigidbodies()[1], nullptr);

    // The setters also have to pass over the destroyed entry, which is still in the handle's list.
    handle.SetLayers(4);
    EXPECT_EQ(bodies[2]->gameObject()->Layer(), 4);
    handle.EnableUseGravity(false);
    EXPECT_FALSE(bodies[0]->UseGravity());
}

TEST(AiPointTest, LocalPointsStartAlongThePieceClampedToIt) {
    const AiBehaviourPointLocal local;  // position 0, distance 5, the default ranges
    const auto world = AiBehaviourPointWorld::FromLocal(local, 100.0f, 200.0f);
    EXPECT_FLOAT_EQ(world.StartPositionZ(), 100.0f);
    EXPECT_FLOAT_EQ(world.ActiveDistance(), 5.0f);
    // The value is drawn at random, so only its range can be checked.
    const float best = world.GetRandomBestWheelScaleRange();
    EXPECT_GE(best, 0.5f);
    EXPECT_LE(best, 1.0f);

    // Reads a point from JSON that names a single field and places it on a piece from z 100 to
    // 200. 0.25 gives 100 + 0.25 * 100 = 125, while -1 and 3 are clamped to the two ends.
    auto at = [](const char* json) {
        AiBehaviourPointLocal p;
        PlainReader reader;
        platform::FieldSet<AiBehaviourPointLocal>::Instance().Read(p, nlohmann::json::parse(json), reader);
        return AiBehaviourPointWorld::FromLocal(p, 100.0f, 200.0f).StartPositionZ();
    };
    EXPECT_FLOAT_EQ(at(R"({"activePositionNormalized": 0.25})"), 125.0f);
    EXPECT_FLOAT_EQ(at(R"({"activePositionNormalized": -1})"), 100.0f);
    EXPECT_FLOAT_EQ(at(R"({"activePositionNormalized": 3})"), 200.0f);
}

TEST(AiPointTest, JumpPointDrawsAgainstTheBehavioursProbability) {
    // With the same probability for the three behaviours, and values at 1 and below 0, the result
    // depends neither on the draw nor on which argument belongs to which behaviour.
    const AiJumpPointWorld always(0.0f, 1.0f, 1.0f, 1.0f, Number::RangeFloat(5, 15));
    const AiJumpPointWorld never(0.0f, -1.0f, -1.0f, -1.0f, Number::RangeFloat(5, 15));
    for (AiBehaviourType t : {AiBehaviourType::Professional, AiBehaviourType::Clumsy, AiBehaviourType::Moderation}) {
        EXPECT_TRUE(always.CheckIsNeedJump(t));
        EXPECT_FALSE(never.CheckIsNeedJump(t));
    }
    try {
        always.CheckIsNeedJump(static_cast<AiBehaviourType>(7));
        FAIL() << "an unknown behaviour must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("aiBehaviourType"), std::string::npos);
    }
}

}  // namespace
