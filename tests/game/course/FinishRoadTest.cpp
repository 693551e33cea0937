/*
 * Places test cars at chosen points of a finish piece, steps the engine and reads what the piece
 * made of them: cars reported at the line, burst walls, logged errors and camera priorities. The
 * fixture shows and positions the piece, runs a frame so that the line checker is in place, and
 * picks the score platform manager out of the road elements. Some tests then hide and show the
 * piece again to see that its state starts over. They rely on the pool returning the same
 * instance, which keeps the stored pointers usable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/utility/EntityUtility.h"
#include "game/course/CourseTestSupport.h"
#include "game/course/finish/FinishRoadFinishLineChecker.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/finish/FinishRoadScorePlatformManager.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "platform/engine/Debug.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/vcam/VirtualCamera.h"

using namespace game;
using course_test::CourseHarness;
using course_test::TestCar;

namespace {

class FinishRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        finish = h.Show<FinishRoadSegmentEntity>("Finish/91", &finishId);
        ASSERT_NE(finish, nullptr);
        finish->OnPositionMoved();
        h.engine.RunFrame();  // the checker attached at show is admitted
        for (RoadElement* e : finish->RoadElements())
            if (auto* m = dynamic_cast<FinishRoadScorePlatformManager*>(e)) manager = m;
        ASSERT_NE(manager, nullptr);
    }
    // Looked up anew at each call and not stored, since a checker is attached at every show. Gives
    // null when none is attached.
    FinishRoadFinishLineChecker* Checker() const {
        return dynamic_cast<FinishRoadFinishLineChecker*>(
            finish->GetComponent(FinishRoadFinishLineChecker::UniqueId()));
    }
    // A point inside the finish-line box.
    platform::Vector3 InLine(float x) const {
        return finish->FinishLineAreaHandler()->Position() + platform::Vector3(x, 0, 0);
    }
    // Kinematic, so gravity and contacts do not carry the car away from the point while frames
    // run.
    void Hold(TestCar& car, platform::Vector3 at) {
        car.body->SetIsKinematic(true);
        car.go->transform()->SetPosition(at);
    }

    CourseHarness h;
    FinishRoadSegmentEntity* finish = nullptr;
    int finishId = 0;
    FinishRoadScorePlatformManager* manager = nullptr;
};

TEST_F(FinishRoadTest, CarsArrivingInOneStepAreEachReportedOncePerShow) {
    ASSERT_NE(Checker(), nullptr);
    TestCar first(platform::Vector3(0, 0, -100), "First");
    TestCar second(platform::Vector3(0, 0, -120), "Second");
    // The cars are 2 wide and their centres 5 apart, so they stand side by side in the box without
    // touching.
    Hold(first, InLine(-2.5f));
    Hold(second, InLine(2.5f));
    for (int i = 0; i < 30; ++i)
        h.engine.RunFrame();  // both stay in the box for half a second
    // The set counts cars, not steps: 30 frames in the box still leave one entry for each.
    EXPECT_EQ(Checker()->ReachedCarSet().size(), 2u);
    EXPECT_TRUE(Checker()->HasReached(first.entity));
    EXPECT_TRUE(Checker()->HasReached(second.entity));
    EXPECT_TRUE(finish->FinishLineFx()->isPlaying());

    // Shown again: an empty set and a stopped effect; the same car counts afresh.
    first.go->transform()->SetPosition(platform::Vector3(0, 0, -100));
    second.go->transform()->SetPosition(platform::Vector3(0, 0, -120));
    // Both cars are moved away and a frame is run before the hide, so neither is in the box when
    // the piece comes back and the new set can be seen empty.
    h.engine.RunFrame();
    EntityUtility::HideEntity(finishId);
    h.engine.RunFrame();
    ASSERT_EQ(h.Show<FinishRoadSegmentEntity>("Finish/91", &finishId), finish);
    EXPECT_FALSE(finish->FinishLineFx()->isPlaying());
    h.engine.RunFrame();
    ASSERT_NE(Checker(), nullptr);
    EXPECT_TRUE(Checker()->ReachedCarSet().empty());
    first.go->transform()->SetPosition(InLine(0));
    h.engine.RunFrame();
    h.engine.RunFrame();
    EXPECT_EQ(Checker()->ReachedCarSet().size(), 1u);
}

TEST_F(FinishRoadTest, CarLayerColliderWithoutItsInfoStopsTheStepWithTheObjectsName) {
    std::vector<std::string> errors;
    // SetSink returns the sink it replaces. That one is put back before the ASSERT lines, because
    // a failing ASSERT leaves the test at once and the lambda refers to the local `errors`.
    auto previous = platform::Debug::SetSink([&](platform::LogType type, const std::string& message) {
        if (type == platform::LogType::Exception || type == platform::LogType::Error) errors.push_back(message);
    });
    platform::GameObject* stray = platform::GameObject::Create("StrayBox");
    // On this layer the box is taken for part of a car, but it carries no CarColliderInfo. The
    // resulting error ends the step, so the real car beside it is not recorded either.
    stray->SetLayer(8);
    stray->transform()->SetPosition(InLine(-2.5f));
    stray->AddComponent<platform::BoxCollider>();
    TestCar car(platform::Vector3(0, 0, -100));
    Hold(car, InLine(2.5f));  // found after the stray box: never looked at while it stays
    for (int i = 0; i < 3; ++i)
        h.engine.RunFrame();
    platform::Debug::SetSink(previous);
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), ::testing::HasSubstr("StrayBox 没有配置 CarColliderInfo"));
    EXPECT_TRUE(Checker()->ReachedCarSet().empty());

    // The second case: the info is there but has no owner. The stray box has to go first, or its
    // error would again come before the car is looked at.
    car.info->SetOwner(nullptr);
    platform::Object::DestroyImmediate(stray);
    errors.clear();
    previous =
        platform::Debug::SetSink([&](platform::LogType, const std::string& message) { errors.push_back(message); });
    h.engine.RunFrame();
    h.engine.RunFrame();
    platform::Debug::SetSink(previous);
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), ::testing::HasSubstr("TestCar 的 CarColliderInfo 没有配置 Owner"));
}

TEST_F(FinishRoadTest, OnlyTheTouchedWallBurstsAndEveryWallIsWholeAtTheNextShow) {
    FinishRoadScorePlatform* platform = manager->ScorePlatforms()[3];
    // While a wall is whole its pieces have disabled colliders and kinematic bodies. Bursting
    // flips both, and a reset flips them back.
    for (platform::Collider* c : platform->RightWallColliders())
        EXPECT_FALSE(c->Enabled());
    const platform::Vector3 wallPiece = platform->RightWallRigidbodies()[0]->transform()->LocalPosition();

    TestCar car(platform::Vector3(0, 0, -100));
    // Beside the right wall, inside its volume only.
    Hold(car, platform->RightWallRigidbodies()[1]->transform()->Position() + platform::Vector3(-1.2f, 0.5f, 0));
    h.engine.RunFrame();
    h.engine.RunFrame();
    EXPECT_TRUE(platform->RightWallBreak());
    EXPECT_FALSE(platform->LeftWallBreak());
    for (platform::Collider* c : platform->RightWallColliders())
        EXPECT_TRUE(c->Enabled());
    for (platform::Rigidbody* b : platform->RightWallRigidbodies())
        EXPECT_FALSE(b->IsKinematic());
    for (platform::Rigidbody* b : platform->LeftWallRigidbodies())
        EXPECT_TRUE(b->IsKinematic());
    // Removed so that it cannot burst the wall again after the next show.
    platform::Object::DestroyImmediate(car.go);
    // A second of falling takes the pieces away from their places; otherwise the position check
    // after the next show would pass without any reset.
    for (int i = 0; i < 60; ++i)
        h.engine.RunFrame();  // the pieces fall away

    EntityUtility::HideEntity(finishId);
    h.engine.RunFrame();
    ASSERT_EQ(h.Show<FinishRoadSegmentEntity>("Finish/91", &finishId), finish);
    EXPECT_FALSE(platform->RightWallBreak());
    EXPECT_EQ(platform->RightWallRigidbodies()[0]->transform()->LocalPosition(), wallPiece);
    for (platform::Rigidbody* b : platform->RightWallRigidbodies())
        EXPECT_TRUE(b->IsKinematic());
    for (platform::Collider* c : platform->RightWallColliders())
        EXPECT_FALSE(c->Enabled());
}

// The walls are only tested while a car is somewhere in the box around all of them: a car barely reaching the
// outermost corner of the first or the last platform's wall still bursts it.
TEST_F(FinishRoadTest, ACarBarelyReachingTheOutermostCornerOfAnEndWallBurstsIt) {
    const auto& platforms = manager->ScorePlatforms();
    ASSERT_GE(platforms.size(), 2u);
    platform::Vector3 middle;
    int volumes = 0;
    // Averages the centres of all wall volumes, two per platform. The result serves as the inside
    // point from which the outermost corner is measured.
    for (FinishRoadScorePlatform* p : platforms)
        for (platform::Transform* v : {p->RightWallVolume(), p->LeftWallVolume()}) {
            middle += v->Position();
            ++volumes;
        }
    middle = middle / static_cast<float>(volumes);
    const platform::Vector3 carHalf(1.0f, 0.5f, 2.0f);  // TestCar's box
    TestCar car(platform::Vector3(0, 0, -100));
    for (FinishRoadScorePlatform* p : {platforms.front(), platforms.back()})
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::string(p == platforms.front() ? "first" : "last") + (right ? " right" : " left"));
            platform::Transform* volume = right ? p->RightWallVolume() : p->LeftWallVolume();
            platform::Vector3 corner, best;
            // Starts below any squared length, so the first corner is always taken and `best` is
            // set.
            float farthest = -1.0f;
            for (int i = 0; i < 8; ++i) {
                // Each of the lowest three bits of i picks the sign of one axis of the unit cube:
                // i = 5, binary 101, gives (0.5, -0.5, 0.5). TransformPoint then applies the
                // volume's scale and rotation.
                corner = volume->TransformPoint(
                    platform::Vector3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
                if ((corner - middle).SqrMagnitude() > farthest) {
                    farthest = (corner - middle).SqrMagnitude();
                    best = corner;
                }
            }
            // The car's box overlaps the corner by 5 cm on every axis, from outside.
            const platform::Vector3 out = best - volume->Position();
            auto side = [](float d) { return d < 0 ? -1.0f : 1.0f; };
            // On each axis the car's centre lies its half size less 0.05 beyond the corner. For a
            // corner on the positive x side that is 0.95 further out, so the car spans from 0.05
            // inside the corner to 1.95 outside it.
            Hold(car, best + platform::Vector3(side(out.x) * (carHalf.x - 0.05f), side(out.y) * (carHalf.y - 0.05f),
                                               side(out.z) * (carHalf.z - 0.05f)));
            h.engine.RunFrame();
            h.engine.RunFrame();
            EXPECT_TRUE(right ? p->RightWallBreak() : p->LeftWallBreak());
            // The car leaves and a frame runs before the platforms are reset, so that no wall
            // bursts again and each of the four cases starts with whole walls.
            car.go->transform()->SetPosition(platform::Vector3(0, 0, -100));
            h.engine.RunFrame();
            for (FinishRoadScorePlatform* q : platforms)
                q->ResetPlatform();
        }
}

TEST_F(FinishRoadTest, EnteringACameraZoneMakesItsCameraTheLiveOne) {
    const auto& configs = finish->CameraConfigs();
    ASSERT_EQ(configs.size(), 2u);
    for (const auto& config : configs)
        EXPECT_EQ(config.VirtualCamera()->Priority(), -1);
    // The zone's collider is handed over directly, without driving a car into it. The matching
    // camera goes from -1 to 100 and the other stays at -1; a null collider matches no zone and
    // takes the raised one back down.
    finish->ActiveVirtualCamera(configs[1].TriggerCollider());
    EXPECT_EQ(configs[0].VirtualCamera()->Priority(), -1);
    EXPECT_EQ(configs[1].VirtualCamera()->Priority(), 100);
    finish->ActiveVirtualCamera(nullptr);
    EXPECT_EQ(configs[1].VirtualCamera()->Priority(), -1);
}

}  // namespace
