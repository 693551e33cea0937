// Course elements that restore themselves and stay safe when their content is odd: the droppable bridge's pending
// drops, the moving blocks' default part type, a water effect without its water, a paused spray and the splashes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/core/entity/CarColliderPartType.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "game/course/CourseTestSupport.h"
#include "game/course/movement/MovementBlock.h"
#include "game/course/movement/PhysicHandleMovementBlockAssemble.h"
#include "game/course/mud/CarCollisionGroup.h"
#include "game/course/mud/MudSplashEffectHandler.h"
#include "game/course/obstacles/DroppableBlock.h"
#include "game/course/obstacles/DroppableBlockContainer.h"
#include "game/course/road/NitrogenTank.h"
#include "game/course/water/WaterEffect.h"
#include "game/course/water/WaterEnterSplashEffectHandler.h"
#include "game/course/water/WaterSplashEffectHandler.h"
#include "platform/framework/EventComponent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

using namespace game;
using course_test::CourseHarness;
using platform::Vector3;

namespace {

// Finds the first element of type T, or of a type derived from it, in the piece's own order. Gives
// null when there is none, so callers check before use.
template <class T>
T* ElementOf(RoadSegmentEntity* piece) {
    for (RoadElement* e : piece->RoadElements())
        if (auto* t = dynamic_cast<T*>(e)) return t;
    return nullptr;
}

// What a car's collider reports when it touches `body`, delivered at the next framework update.
void Touch(platform::Rigidbody* body, CarColliderPartType part) {
    platform::Collision collision;
    // The car arguments of the event stay null, so a listener has only the touched body and the
    // part type to go by here.
    collision.otherBody = platform::ObjectRef<platform::Rigidbody>(body);
    Framework::EventComponent()->Fire(nullptr, OnCarCollisionEnterEventArgs::Create(nullptr, nullptr, part, &collision));
}

class ObstaclesTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            h.engine.RunFrame();
    }
    CourseHarness h;
};

TEST_F(ObstaclesTest, ASlabFallsASecondAfterARearWheelAndNoDropArmedBeforeAHideHappensLater) {
    int id = 0;
    RoadSegmentEntity* piece = h.Show("Normal/15", &id);
    ASSERT_NE(piece, nullptr);
    piece->OnPositionMoved();
    auto* bridge = ElementOf<DroppableBlockContainer>(piece);
    ASSERT_NE(bridge, nullptr);
    std::vector<platform::Rigidbody*> slabs;
    // The slabs are taken in child order from a fixed path in the piece, so slabs[0] and slabs[1]
    // stay the same objects over both shows.
    for (platform::Transform* t : piece->transform()->Find("Elements/Bridge/Slabs")->Children())
        slabs.push_back(t->gameObject()->GetComponent<platform::Rigidbody>());
    ASSERT_GE(slabs.size(), 3u);
    const Vector3 home = slabs[0]->transform()->LocalPosition();

    Touch(slabs[0], CarColliderPartType::FrontWheel);
    Frames(2);
    EXPECT_FALSE(bridge->IsArmed(slabs[0])) << "front wheels arm nothing";
    // Two touches in one update, as from two rear wheels. The second must neither add an entry nor
    // start the delay again.
    Touch(slabs[0], CarColliderPartType::RearWheel);
    Touch(slabs[0], CarColliderPartType::RearWheel);
    Frames(1);
    ASSERT_TRUE(bridge->IsArmed(slabs[0]));
    EXPECT_EQ(bridge->DelayInfos().size(), 1u) << "armed once";
    // At 60 frames a second, these 55 frames stay just short of the one-second delay, and the 10
    // that follow bring the total to 65, or about 1.08 s. The slab has to let go in between.
    Frames(55);
    EXPECT_TRUE(slabs[0]->IsKinematic()) << "still holding after 0.9 s";
    Frames(10);
    EXPECT_FALSE(slabs[0]->IsKinematic());
    EXPECT_TRUE(slabs[0]->gameObject()->GetComponent<DroppableBlock>()->Dropped());
    Frames(60);
    EXPECT_LT(slabs[0]->transform()->Position().y, -1.0f) << "down into the pit";

    // Armed half a second before the hide: the slab is back at the next show and stays there.
    Touch(slabs[1], CarColliderPartType::RearWheel);
    // Half of the delay has passed when the piece is hidden, so an entry that survived would be
    // due half a second into the next show. The 120 frames below wait two seconds, far past that
    // point.
    Frames(30);
    EntityUtility::HideEntity(id);
    Frames(1);
    ASSERT_EQ(h.Show("Normal/15"), piece);
    piece->OnPositionMoved();
    // An exact comparison with the place noted before the fall: the slab has to be put back, not
    // merely moved close to it.
    EXPECT_EQ(slabs[0]->transform()->LocalPosition(), home);
    EXPECT_TRUE(slabs[0]->IsKinematic());
    EXPECT_FALSE(slabs[0]->gameObject()->GetComponent<DroppableBlock>()->Dropped());
    Frames(120);
    EXPECT_TRUE(slabs[1]->IsKinematic()) << "no drop carried over from the last show";
    EXPECT_TRUE(bridge->DelayInfos().empty());
}

TEST_F(ObstaclesTest, AMovingBlockFollowsItsPathAndWithTheDefaultPartTypeAnyHitReleasesIt) {
    RoadSegmentEntity* piece = h.Show("Test/MovementAny");
    ASSERT_NE(piece, nullptr);
    auto* block = ElementOf<MovementBlock>(piece);
    auto* assemble = ElementOf<PhysicHandleMovementBlockAssemble>(piece);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(assemble, nullptr);
    piece->OnPositionMoved();
    const float x0 = block->Rigidbody()->Position().x;
    Frames(60);
    // 60 frames are one second, so 2 m/s gives 2 units; the tolerance of 0.1 covers a step or so
    // at either end.
    EXPECT_NEAR(block->Rigidbody()->Position().x - x0, 2.0f, 0.1f) << "2 m/s along the path";
    // The block is armed without any touch, so the next matching hit can release it.
    EXPECT_TRUE(assemble->IsArmed(block));

    // Any part releases: here a body.
    Touch(block->Rigidbody(), CarColliderPartType::Body);
    // One frame delivers the event. The hit then ends the arming, disables the path movement and
    // makes the body dynamic; if the path stayed enabled, it would go on steering the body against
    // gravity.
    Frames(1);
    EXPECT_FALSE(assemble->IsArmed(block));
    EXPECT_FALSE(block->Enabled()) << "off its path";
    EXPECT_FALSE(block->Rigidbody()->IsKinematic());
    const float released = block->Rigidbody()->Position().y;
    // Half a second of free fall covers about 1.2 m under normal gravity, so the 0.5 asked for
    // leaves plenty of room.
    Frames(30);
    EXPECT_LT(block->Rigidbody()->Position().y, released - 0.5f) << "falls freely";
}

// The effect switches itself off at show. An exception from its update could stop the elements
// that come after it, so the turning tank is the sign that the piece's update loop still gets
// through.
TEST_F(ObstaclesTest, AWaterEffectWithoutItsWaterDoesNothingAndThePieceKeepsUpdatingItsOtherElements) {
    int id = 0;
    RoadSegmentEntity* piece = h.Show("Test/WaterWithoutWater", &id);
    ASSERT_NE(piece, nullptr);
    auto* effect = ElementOf<WaterEffect>(piece);
    auto* tank = ElementOf<NitrogenTank>(piece);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(tank, nullptr);
    EXPECT_FALSE(effect->Enabled());
    piece->OnPositionMoved();
    const platform::Quaternion before = piece->transform()->Find("Tank/Model")->Rotation();
    Frames(30);
    EXPECT_GT(platform::Quaternion::Angle(before, piece->transform()->Find("Tank/Model")->Rotation()), 1.0f)
        << "the tank after the effect still turns";
    EntityUtility::HideEntity(id);
    Frames(1);
    // The second show has to get through the same content again, with the effect already off from
    // the first.
    ASSERT_EQ(h.Show("Test/WaterWithoutWater"), piece);
    Frames(2);
}

TEST_F(ObstaclesTest, ASprayKeepsItsSizeWhileTheGameIsPaused) {
    platform::GameObject* fxObject = platform::GameObject::Create("Spray");
    fxObject->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* fx = fxObject->AddComponent<platform::ParticleSystem>();
    // The creator returns the one existing effect, so the test can watch the very object that the
    // handler scales and gives back.
    SimpleObjectPool<platform::ParticleSystem> pool([fx] { return fx; }, nullptr, nullptr, nullptr);
    course_test::TestCar car({0.0f, 0.5f, 0.0f});
    CarCollisionGroup group;
    group.carEntity = car.entity;
    WaterSplashEffectHandler spray(&pool, 0.0f);
    // The first update only gives the handler a position to measure from. In the second the car
    // has moved 0.05 in 1/60 s, which is 3 m/s; 3 / 5 = 0.6 of the effect's own scale of 2 makes
    // 1.2.
    spray.UpdatePosition(group, 1.0f / 60.0f);
    car.go->transform()->SetPosition({0.0f, 0.5f, 0.05f});
    spray.UpdatePosition(group, 1.0f / 60.0f);
    const Vector3 moving = fx->transform()->LocalScale();
    EXPECT_NEAR(moving.x, 2.0f * 0.6f, 1e-3f) << "3 m/s of a full size at 5 m/s";
    // With a time step of zero and no movement, a speed taken as distance over time would be 0 /
    // 0, which is not a number. The second call shows that nothing bad was kept from the first.
    spray.UpdatePosition(group, 0.0f);
    spray.UpdatePosition(group, 0.0f);
    const Vector3 paused = fx->transform()->LocalScale();
    EXPECT_TRUE(std::isfinite(paused.x) && std::isfinite(paused.y) && std::isfinite(paused.z));
    EXPECT_EQ(paused, moving);
    spray.Release();
    EXPECT_EQ(fx->transform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f)) << "back in the pool at its own size";
}

// A mud splash plays under a sunk wheel as long as the wheel is seen, stops once it is not and goes back to the
// pool a second later; a water splash plays once where a collider enters and lives a second, however long the
// collider stays in. Both hand their splashes back at release.
TEST_F(ObstaclesTest, MudSplashesFollowTheirWheelAndWaterSplashesPlayOncePerEntry) {
    platform::GameObject* parent = platform::GameObject::Create("Splashes");
    platform::GameObject* templateObject = platform::GameObject::Create("SplashTemplate");
    auto* fxTemplate = templateObject->AddComponent<platform::ParticleSystem>();
    course_test::TestCar car({0.0f, 0.5f, 0.0f});
    CarCollisionGroups groups;
    // Adds the collider and its hit together, as the two lists are read side by side: entry n of
    // one belongs to entry n of the other.
    auto seeWheel = [&] {
        CarCollisionGroup& group = groups.For(car.entity);
        group.carColliderInfos.push_back(car.info);
        group.raycastHits.push_back({});
    };
    // Four steps make a second, and 0.25 is exact in binary, so the added times reach 1 without
    // rounding error.
    constexpr float kStep = 0.25f;

    MudSplashEffectHandler mud(fxTemplate, parent->transform());
    seeWheel();
    mud.UpdateFx(groups, kStep);
    ASSERT_EQ(mud.CurrentPlayedFxs().size(), 1u);
    platform::ParticleSystem* splash = mud.CurrentPlayedFxs()[0].fx;
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isPlaying());
    mud.UpdateFx(groups, kStep);
    EXPECT_EQ(mud.CurrentPlayedFxs().size(), 1u) << "one splash per wheel";
    // From here on the wheel is not seen. After two updates 0.5 s have passed: the splash has
    // stopped but is still listed. Two more bring it to 1 s, and the entry goes.
    groups.ReleaseAll();
    mud.UpdateFx(groups, kStep);
    mud.UpdateFx(groups, kStep);
    ASSERT_EQ(mud.CurrentPlayedFxs().size(), 1u);
    EXPECT_FALSE(splash->isPlaying()) << "the wheel is out of the mud";
    mud.UpdateFx(groups, kStep);
    mud.UpdateFx(groups, kStep);
    EXPECT_TRUE(mud.CurrentPlayedFxs().empty()) << "back in the pool a second after the wheel was last seen";
    mud.Release();

    WaterEnterSplashEffectHandler water(fxTemplate, parent->transform());
    for (int frame = 0; frame < 3; ++frame) {
        // The groups are emptied and filled again before each update, so the handler has to
        // recognise the collider from the update before and not take it for a new entry.
        groups.ReleaseAll();
        seeWheel();
        water.UpdateEnterSplashEffect(groups, 0.0f, kStep);
        EXPECT_EQ(water.PlayedFxInfos().size(), 1u) << "frame " << frame << ": one splash for one entry";
    }
    // The fourth step completes the second, counting the one in which the collider entered. The
    // collider is still in the groups, so its presence does not prolong the splash.
    water.UpdateEnterSplashEffect(groups, 0.0f, kStep);
    EXPECT_TRUE(water.PlayedFxInfos().empty()) << "a second after the entry";
    groups.ReleaseAll();
    // This update without the collider is what makes the next sighting an entry; without it the
    // wheel would still count as being in the water.
    water.UpdateEnterSplashEffect(groups, 0.0f, kStep);
    seeWheel();
    water.UpdateEnterSplashEffect(groups, 0.0f, kStep);
    EXPECT_EQ(water.PlayedFxInfos().size(), 1u) << "out and in again: a new splash";
    // The new splash has only just begun, so the empty list afterwards shows that release does not
    // wait for running splashes to end.
    water.Release();
    EXPECT_TRUE(water.PlayedFxInfos().empty());
    groups.ReleaseAll();
}

}  // namespace
