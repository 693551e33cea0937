// The pit under the gap: a car that stays in it is put back on the road with its engine; no car ever leaves the
// pit without its engine.
#include <gtest/gtest.h>

#include <memory>

#include "game/car/driving/CarBrake.h"
#include "game/car/CarDriving.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/CarTestWorld.h"
#include "game/startup/GameTypes.h"
#include "game/course/obstacles/ResetCarVolume.h"
#include "game/course/road/MainRoadSegmentEntity.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

using namespace game;
using platform::Vector3;

namespace {

bool HasEngine(const CarEntity* car) {
    return car->ContainComponent(CarEngine::UniqueId());
}
bool HasBrake(const CarEntity* car) {
    return car->ContainComponent(CarBrake::UniqueId());
}

// Puts a road piece with a pit in place of the world's own road and finds the volume in that pit.
// The tests then move cars in and out by hand and count frames, at 60 a second, against the
// two-second delay.
class ResetCarVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        platform::Object::DestroyImmediate(world.road);
        world.entities->AddEntityGroup(EntityGroupName::RoadSegment, 10.0f, 10, 60.0f, 0);
        // The piece is handed over through the callback, so it is tested for null only after the
        // world has run two frames.
        EntityUtility::ShowEntity("Road/Normal/20", EntityGroupName::RoadSegment,
                                  [&](GameEntityLogic* e) { piece = dynamic_cast<MainRoadSegmentEntity*>(e); });
        world.Run(2);
        ASSERT_NE(piece, nullptr);
        piece->OnPositionMoved();
        // The cast gives null for other kinds of element; should a piece hold several volumes, the
        // last one is kept.
        for (RoadElement* e : piece->RoadElements())
            if (auto* v = dynamic_cast<ResetCarVolume*>(e)) volume = v;
        ASSERT_NE(volume, nullptr);
    }

    // Returns a car that is already racing, since the tests need one that has its engine before it
    // falls. Frames run after the placing and again after the start, so each step takes effect
    // before the next.
    CarEntity* RacingCar(float x, float z) {
        CarEntity* car = world.ShowCar(true, {x, 0.8f, z});
        car_test::PlaceOnStart(car);
        world.Run(2);
        car_test::StartRace(car);
        world.Run(2);
        return car;
    }

    // Onto the pit floor (the gap runs from z 48 to 60, its floor at -8).
    static void Drop(CarEntity* car, float z = 54.0f) {
        // Keeps the car's x, so the lane can be compared after the reset. At z 54 the car is in
        // the middle of the gap, 0.7 above the floor, and the sleeping body starts at rest.
        const float x = car->transform()->Position().x;
        car->InitPositionAndRotation({x, -7.3f, z}, platform::Quaternion::identity());
        car->Rigidbody()->Sleep();
    }
    static void Lift(CarEntity* car, float z = 70.0f) {
        const float x = car->transform()->Position().x;
        car->InitPositionAndRotation({x, 0.8f, z}, platform::Quaternion::identity());
        car->Rigidbody()->Sleep();
    }

    car_test::CarTestWorld world;
    MainRoadSegmentEntity* piece = nullptr;
    ResetCarVolume* volume = nullptr;
};

TEST_F(ResetCarVolumeTest, ACarLeftInThePitIsPutBackOnTheRoadUprightWithItsEngine) {
    CarEntity* car = RacingCar(2.0f, 20.0f);
    ASSERT_TRUE(HasEngine(car));
    Drop(car);
    world.Run(3);
    EXPECT_EQ(volume->CurrentDetectCar(), car);
    EXPECT_FALSE(HasEngine(car)) << "stranded: no engine";
    EXPECT_TRUE(HasBrake(car));
    // 3 + 60 frames are 1.05 s in the pit, still short of the delay; the 70 after that make 133
    // frames, about 2.2 s.
    world.Run(60);
    EXPECT_EQ(volume->CurrentDetectCar(), car) << "not before two seconds";
    world.Run(70);
    EXPECT_EQ(volume->CurrentDetectCar(), nullptr);
    EXPECT_TRUE(HasEngine(car));
    EXPECT_FALSE(HasBrake(car));
    const Vector3 p = car->transform()->Position();
    EXPECT_NEAR(p.x, 2.0f, 0.05f) << "keeps its own lane";
    EXPECT_GT(p.y, -0.5f) << "on the road again";
    EXPECT_GT(p.z, 60.0f) << "past the gap";
}

TEST_F(ResetCarVolumeTest, ACarOutOfThePitEarlyOrReplacedByAnotherGetsItsEngineBackAndTheTimerRestarts) {
    CarEntity* first = RacingCar(2.0f, 20.0f);
    CarEntity* second = RacingCar(-2.0f, 10.0f);
    second->SetIsPlayer(false);

    // Out before the delay: engine back, brake gone.
    Drop(first);
    world.Run(30);
    ASSERT_FALSE(HasEngine(first));
    Lift(first);
    world.Run(3);
    EXPECT_TRUE(HasEngine(first));
    EXPECT_FALSE(HasBrake(first));
    EXPECT_EQ(volume->CurrentDetectCar(), nullptr);

    // Replaced: the first car is out as the second drops in; the second's two seconds start then.
    Drop(first);
    world.Run(90);
    ASSERT_EQ(volume->CurrentDetectCar(), first);
    // No frame runs between these two moves, so the volume meets the exchange as one change and
    // never sees an empty pit.
    Lift(first);
    Drop(second);
    world.Run(3);
    EXPECT_EQ(volume->CurrentDetectCar(), second);
    EXPECT_TRUE(HasEngine(first)) << "the replaced car drives on";
    EXPECT_FALSE(HasBrake(first));
    EXPECT_FALSE(HasEngine(second));
    // Three frames are 0.05 s. A timer carried over from the first car would stand at about 1.5 s
    // and would reset the second car far too early.
    EXPECT_LT(volume->DelayTimer(), 0.2f) << "a fresh count for the new car";
    world.Run(100);
    EXPECT_EQ(volume->CurrentDetectCar(), second) << "1.7 s in: not reset yet";
    world.Run(30);
    EXPECT_TRUE(HasEngine(second));
    EXPECT_GT(second->transform()->Position().y, -0.5f);
}

}  // namespace
