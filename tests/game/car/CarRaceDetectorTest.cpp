// What a car finds around it while racing: nitrogen tanks, water and mud, parked cars and listening blocks under
// its wheels, time-attack score blocks, and its own jumps.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/car/detectors/CarDeceleratorDetector.h"
#include "game/car/detectors/CarJumpCounter.h"
#include "game/car/detectors/CarNitrogenTankPicker.h"
#include "game/car/detectors/CarTimeAttackScorePlatformDetector.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/car/wheels/CarWheelCollisionBroadcast.h"
#include "game/car/wheels/CarWheelCrushCar.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/entity/ICarWheelCollisionListener.h"
#include "game/core/GameTag.h"
#include "game/core/events/OnCarJumpInnerEventArgs.h"
#include "game/course/crush/CrushCar.h"
#include "game/course/finish/CurveRoadBlock.h"
#include "game/course/finish/CurveRoadBlockColliderLink.h"
#include "game/course/road/ICarDecelerator.h"
#include "game/course/road/NitrogenTank.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/wheel/WheelCollider.h"

using namespace game;

namespace {

using platform::Vector3;

// Input dictated exactly; a test may change it between frames.
class SetInput final : public CarInputBase {
public:
    // The delta is taken before the stored value is overwritten; in the other order it would be
    // zero on each frame. Going from 0 to 1 gives a delta of 1 for one frame and 0 after that.
    void OnEntityUpdate(float, float) override {
        wheelScaleDelta = value - wheelScaleNormalized;
        wheelScaleNormalized = value;
    }
    float value = 0.0f;
};

// Gives the detector something to list. The tests here compare surfaces by pointer and do not look
// at the two speed values.
class Surface final : public platform::Behaviour, public ICarDecelerator {
public:
    float MINWheelSizeMaxSpeedDecrease() const override { return 10.0f; }
    float MAXWheelSizeMaxSpeedDecrease() const override { return 0.0f; }
};

// Keeps each call in order, so the list's size counts the calls and its entries tell which wheel
// was reported.
class Listener final : public platform::Behaviour, public ICarWheelCollisionListener {
public:
    void OnWheelCollision(platform::WheelCollider* wheel, WheelPosition position) override {
        heard.emplace_back(wheel, position);
    }
    std::vector<std::pair<platform::WheelCollider*, WheelPosition>> heard;
};

platform::GameObject* Box(const char* name, int layer, Vector3 position, Vector3 size, bool trigger = false) {
    platform::GameObject* go = platform::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(size);
    go->AddComponent<platform::BoxCollider>()->SetIsTrigger(trigger);
    return go;
}

// A tank whose small trigger sphere sits at `position`.
NitrogenTank* Tank(Vector3 position, bool withScript = true) {
    // Without the script the object still has the tank layer and a trigger, so a picker can find
    // it. The caller then gets null and cannot use the return value as a tank.
    platform::GameObject* go = platform::GameObject::Create("Tank");
    go->SetLayer(GameLayer::NitrogenTank);
    go->transform()->SetPosition(position);
    auto* sphere = go->AddComponent<platform::SphereCollider>();
    // Kept tiny so that distances to the centre are nearly distances to the tank itself.
    sphere->SetRadius(0.05f);
    sphere->SetIsTrigger(true);
    return withScript ? go->AddComponent<NitrogenTank>() : nullptr;
}

// A picked tank stays in the scene with its collider switched off, which is why its pointer can
// still be asked after the pick.
bool Picked(const NitrogenTank* tank) {
    return !tank->GetComponent<platform::Collider>()->Enabled();
}

// The cast is unchecked and relies on the slot under T's id holding a T. A missing component stays
// null, and the tests use that to see whether an effect is running.
template <class T>
T* Component(const CarEntity* car) {
    return static_cast<T*>(car->GetComponent(T::UniqueId()));
}

// Returns the message of a runtime_error, or an empty string if nothing was thrown. Other
// exception types pass through and fail the test.
template <class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(CarRaceDetectorTest, ATankStartsTheBoostAndAnotherOneGivesItItsFullTimeAgainWithoutAddingUp) {
    car_test::CarTestWorld world;
    NitrogenTank* first = Tank({0.0f, 0.6f, 30.0f});
    NitrogenTank* second = Tank({0.0f, 0.6f, 55.0f});
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    car_test::PlaceOnStart(car);
    world.Run(30);
    car_test::StartRace(car);
    car->AddComponent(std::make_shared<CarNitrogenTankPicker>());

    float timerBeforeSecond = 0.0f;
    // Gives the car ten seconds at 60 frames a second to reach both tanks, and stops on the frame
    // that picks the second.
    for (int frame = 0; frame < 10 * 60 && !Picked(second); ++frame) {
        // Read before the frame is run, so when the loop ends this holds the time left just before
        // the second tank was picked.
        if (auto* effect = Component<CarNitrogenEffect>(car)) timerBeforeSecond = effect->Timer();
        world.Run(1);
        if (Picked(first)) {
            EXPECT_NE(Component<CarNitrogenEffect>(car), nullptr);
        }
    }
    ASSERT_TRUE(Picked(first));
    ASSERT_TRUE(Picked(second));
    ASSERT_GT(timerBeforeSecond, 0.0f) << "the first boost was over before the second tank";
    // Below 1.9 the first boost has clearly run down, so a reading near 2.0 afterwards must be a
    // refill. With 1.2 left, for instance, adding up would give 3.2.
    EXPECT_LT(timerBeforeSecond, 1.9f);
    auto* effect = Component<CarNitrogenEffect>(car);
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->Timer(), 2.0f, 0.02f) << "the boost table's duration, not the sum";
    // 130 frames are about 2.17 seconds, just past the two-second boost.
    world.Run(130);
    EXPECT_EQ(Component<CarNitrogenEffect>(car), nullptr) << "the boost ends on its timer";
}

TEST(CarRaceDetectorTest, AStandingCarPicksUpATankWithinAMetreOfItsDetectorBox) {
    // The two distances lie on either side of the one-metre reach. With a radius of 0.05 the
    // tank's near edge is 0.75 or 1.25 from the detector's position.
    for (const auto& [distance, picked] : {std::pair{0.8f, true}, std::pair{1.3f, false}}) {
        car_test::CarTestWorld world;
        CarEntity* car = world.ShowCar();
        ASSERT_NE(car, nullptr);
        // Lets the car come to rest before its detector's position is read, since the tank is
        // placed relative to it.
        world.Run(60);
        NitrogenTank* tank = Tank(car->CarDeceleratorDetectorSizeHandler()->Position() + Vector3(0, 0, distance));
        car->AddComponent(std::make_shared<CarNitrogenTankPicker>());
        world.Run(3);
        EXPECT_EQ(Picked(tank), picked) << distance << " m ahead";
        EXPECT_EQ(Component<CarNitrogenEffect>(car) != nullptr, picked) << distance << " m ahead";
    }
}

TEST(CarRaceDetectorTest, ATankObjectWithoutItsScriptIsRefusedByName) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    world.Run(60);
    Tank(car->CarDeceleratorDetectorSizeHandler()->Position(), false);
    auto picker = std::make_shared<CarNitrogenTankPicker>();
    car->AddComponent(picker);
    // The update is called by hand so that the exception lands in ErrorOf and not in the world's
    // own frame loop. The picker is removed right after, before another frame could run it into
    // the same tank.
    EXPECT_EQ(ErrorOf([&] { picker->OnEntityUpdate(1.0f / 60.0f, 1.0f / 60.0f); }), "Tank 没有脚本 NitrogenTank");
    car->RemoveComponent(CarNitrogenTankPicker::UniqueId());
}

TEST(CarRaceDetectorTest, TheDeceleratorDetectorListsAtMostTwoWaterOrMudSurfacesAroundTheCar) {
    struct Case {
        const char* name;
        std::vector<int> layers;  // surfaces around the car, each with its decelerator
        // Being on the water layer is not enough to be listed. Unlike a tank without its script,
        // such a collider is passed over without an error.
        bool plainWater;          // a water-layer collider without a decelerator too
        std::size_t listed;
    };
    for (const Case& c : {Case{"water", {GameLayer::Water}, false, 1},
                          Case{"water and mud", {GameLayer::Water, GameLayer::Mud}, false, 2},
                          Case{"three surfaces", {GameLayer::Water, GameLayer::Mud, GameLayer::Water}, false, 2},
                          Case{"plain water collider", {}, true, 0}, Case{"dry road", {}, false, 0}}) {
        car_test::CarTestWorld world;
        CarEntity* car = world.ShowCar();
        ASSERT_NE(car, nullptr);
        world.Run(30);
        std::vector<const ICarDecelerator*> surfaces;
        // Each surface is a trigger 8 wide and 8 long, centred on the origin and reaching from y
        // -0.3 to 0.7, so they overlap one another around the car.
        for (int layer : c.layers)
            surfaces.push_back(Box("Surface", layer, {0, 0.2f, 0}, {8, 1, 8}, true)->AddComponent<Surface>());
        if (c.plainWater) Box("Plain", GameLayer::Water, {0, 0.2f, 0}, {8, 1, 8}, true);
        car->AddComponent(std::make_shared<CarDeceleratorDetector>());
        world.Run(3);
        auto* detector = Component<CarDeceleratorDetector>(car);
        ASSERT_NE(detector, nullptr);
        const auto& listed = detector->CurrentDetectedCarDecelerator();
        EXPECT_EQ(listed.size(), c.listed) << c.name;
        // With three surfaces, which two are listed is left open. They only have to be among those
        // created here.
        for (const ICarDecelerator* d : listed)
            EXPECT_NE(std::find(surfaces.begin(), surfaces.end(), d), surfaces.end()) << c.name;
    }
}

TEST(CarRaceDetectorTest, EveryWheelOnAParkedCarCrushesItOncePerFrameWithItsOwnWidth) {
    car_test::CarTestWorld world;
    // A flat slab plays the parked car. It is big enough for the four wheels to stand on at once,
    // and its top is at y 0.2.
    platform::GameObject* parked = Box("Parked", GameLayer::RoadDynamicItem, {0, 0.1f, 0}, {6, 0.2f, 8});
    parked->SetTag(GameTag::CrushCar);
    auto* crushCar = parked->AddComponent<CrushCar>();
    CarEntity* car = world.ShowCar(true, {0.0f, 0.95f, 0.0f});
    ASSERT_NE(car, nullptr);
    world.Run(60);
    // The count below holds only if each wheel rests on the slab, so this stops the test early
    // when one does not.
    for (platform::WheelCollider* wheel : car->Wheels()->AllPhysicsWheels())
        ASSERT_TRUE(wheel->IsGrounded() && wheel->GroundHit().collider->gameObject() == parked);

    car->AddComponent(std::make_shared<CarWheelCrushCar>());
    world.Run(1);  // admitted
    // The baseline is taken after the component's first frame, so exactly three full frames are
    // counted: 4 wheels x 3 frames = 12 crushes.
    const int before = crushCar->CrushCallCount();
    world.Run(3);
    ASSERT_EQ(crushCar->CrushCallCount() - before, 12) << "four wheels, three frames";
    const auto& wheels = car->Wheels()->AllPhysicsWheels();
    for (int i = 0; i < 4; ++i) {
        // RecentCrush counts back from the newest entry. Index 3 is the first wheel of the last
        // frame and index 0 the fourth, so this also checks that wheels crush in the order of
        // AllPhysicsWheels.
        const CrushCar::Crush& crush = crushCar->RecentCrush(3 - i);
        EXPECT_EQ(crush.wheelWidth, wheels[static_cast<std::size_t>(i)]->width);
        // Exact equality works because no frame has run since the crush, so the wheel still holds
        // the same ground hit.
        EXPECT_EQ(crush.crushPosition, wheels[static_cast<std::size_t>(i)]->GroundHit().point);
        EXPECT_NEAR(crush.crushPosition.y, 0.2f, 1e-3f) << "on the parked car's roof";
    }

    parked->SetTag("Untagged");
    // Two frames pass before the new baseline is read, so a crush still under way when the tag
    // changed is not counted.
    world.Run(2);
    const int untagged = crushCar->CrushCallCount();
    world.Run(2);
    EXPECT_EQ(crushCar->CrushCallCount(), untagged) << "only objects tagged as crushable";

    // Taken off before the slabs are exchanged; otherwise the frames run below would already throw
    // on the one without a script.
    car->RemoveComponent(CarWheelCrushCar::UniqueId());
    platform::GameObject* bare = Box("BareCar", GameLayer::RoadDynamicItem, {0, 0.1f, 0}, {6, 0.2f, 8});
    bare->SetTag(GameTag::CrushCar);
    // The new slab is already in the same place when the old one goes, so the car keeps its
    // support. Two frames then let the wheels report the new object as their ground.
    platform::Object::DestroyImmediate(parked);
    world.Run(2);
    auto crush = std::make_shared<CarWheelCrushCar>();
    car->AddComponent(crush);
    EXPECT_EQ(ErrorOf([&] { crush->OnEntityUpdate(1.0f / 60.0f, 1.0f / 60.0f); }), "碾压车辆BareCar没有脚本CrushCar");
    car->RemoveComponent(CarWheelCrushCar::UniqueId());
}

TEST(CarRaceDetectorTest, ListeningBlocksHearTheWheelsOnThemOncePerFrameFrontFirst) {
    car_test::CarTestWorld world;
    // One block under the front axle, one under the rear: each is its own kinematic body.
    auto block = [](const char* name, float z, bool withListener) -> Listener* {
        platform::GameObject* go = Box(name, GameLayer::Default, {0, 0.1f, z}, {6, 0.2f, 2.4f});
        go->SetTag(GameTag::WheelCollisionListener);
        go->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        return withListener ? go->AddComponent<Listener>() : nullptr;
    };
    CarEntity* car = world.ShowCar(true, {0.0f, 0.95f, 0.0f});
    ASSERT_NE(car, nullptr);
    const CarWheels* wheels = car->Wheels();
    // The blocks are placed from the wheels' own positions, so the car has to exist first. No
    // frame has run yet, and the car settles onto them afterwards.
    const float frontZ = wheels->FrontLeftPhysicsWheel()->transform()->Position().z;
    const float rearZ = wheels->RearLeftPhysicsWheel()->transform()->Position().z;
    Listener* front = block("FrontBlock", frontZ, true);
    Listener* rear = block("RearBlock", rearZ, true);
    world.Run(60);
    for (platform::WheelCollider* wheel : wheels->AllPhysicsWheels())
        ASSERT_TRUE(wheel->IsGrounded());

    car->AddComponent(std::make_shared<CarWheelCollisionBroadcast>());
    // The first frame's calls are thrown away by clearing both lists, so the counts below cover
    // exactly three frames.
    world.Run(1);
    front->heard.clear();
    rear->heard.clear();
    world.Run(3);
    ASSERT_EQ(front->heard.size(), 3u) << "both front wheels on one collider: told once a frame";
    ASSERT_EQ(rear->heard.size(), 3u);
    // Two wheels share the block but one call is made, and it carries the left wheel. Telling the
    // block about each wheel would give 6 entries in place of 3.
    for (const auto& [wheel, position] : front->heard) {
        EXPECT_EQ(wheel, wheels->FrontLeftPhysicsWheel());
        EXPECT_EQ(position, WheelPosition::Front);
    }
    for (const auto& [wheel, position] : rear->heard) {
        EXPECT_EQ(wheel, wheels->RearLeftPhysicsWheel());
        EXPECT_EQ(position, WheelPosition::Rear);
    }

    car->RemoveComponent(CarWheelCollisionBroadcast::UniqueId());
    // The old block goes first and its replacement comes before the next frame, so the rear axle
    // has ground again when physics runs.
    platform::Object::DestroyImmediate(rear->gameObject());
    block("DeafBlock", rearZ, false);
    world.Run(2);
    auto broadcast = std::make_shared<CarWheelCollisionBroadcast>();
    car->AddComponent(broadcast);
    // A block that carries the tag but has no listener is an error naming the object. As with the
    // tank, the update is called directly to catch it.
    EXPECT_EQ(ErrorOf([&] { broadcast->OnEntityUpdate(1.0f / 60.0f, 1.0f / 60.0f); }),
              "DeafBlock无法获取到ICarWheelCollisionListener");
    car->RemoveComponent(CarWheelCollisionBroadcast::UniqueId());
}

TEST(CarRaceDetectorTest, AJumpCountsOnceTheCarIsEntirelyInTheAir) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    auto input = std::make_shared<SetInput>();
    car->AddComponent(input);
    car->AddComponent(std::make_shared<CarWheelSizeControl>());
    world.Run(30);
    car_test::StartRace(car);
    auto counter = std::make_shared<CarJumpCounter>();
    car->AddComponent(counter);
    world.Run(60);

    // A jump event while every wheel stays down counts nothing yet.
    car->FireComponentInnerEvent(nullptr, OnCarJumpInnerEventArgs::Create(0.0f));
    // Half a second on the ground shows that the event by itself is not a jump; the car also has
    // to leave the ground.
    world.Run(30);
    EXPECT_EQ(counter->JumpCount(), 0);

    for (int jump = 1; jump <= 2; ++jump) {
        // Shrinks the wheels and waits 1.5 seconds, so each round starts from the ground with room
        // for the wheels to grow.
        input->value = 0.0f;
        world.Run(90);
        auto* detector = Component<CarStableDetector>(car);
        ASSERT_TRUE(detector->HaveWheelGrounded());
        input->value = 1.0f;  // the wheels grow at once: a jump
        bool airborne = false;
        for (int frame = 0; frame < 60; ++frame) {
            world.Run(1);
            // Latched, because the car may be in the air for just a few of the 60 frames.
            airborne = airborne || !detector->HaveWheelGrounded();
        }
        ASSERT_TRUE(airborne) << "jump " << jump;
        // Two more seconds take in the landing, which must not add to the count. The first round
        // must also give 1, although an event was already fired by hand before it.
        world.Run(120);
        EXPECT_EQ(counter->JumpCount(), jump) << "the pending mark counted once, cleared before landing";
    }
}

TEST(CarRaceDetectorTest, TheTimeAttackDetectorKeepsTheNearestScoreBlockAroundTheCar) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    world.Run(60);
    const Vector3 at = car->CarDeceleratorDetectorSizeHandler()->Position();
    // A block is two objects: a tagged box that the detector can hit and a separate owner holding
    // the score, joined by the link component. The owner is returned, as that is what the detector
    // reports.
    auto block = [&](const char* name, Vector3 position, int score) {
        platform::GameObject* go = Box(name, GameLayer::Road, position, {4, 4, 1});
        go->SetTag(GameTag::ScorePlatform);
        auto* owner = platform::GameObject::Create(std::string(name) + "Block")->AddComponent<CurveRoadBlock>();
        owner->SetScore(score);
        go->AddComponent<CurveRoadBlockColliderLink>()->SetOwner(owner);
        return owner;
    };
    // The boxes are 1 thick, so their near faces are 5.5 and 11.5 ahead and 7.5 behind. Near is
    // the closest in either direction.
    CurveRoadBlock* near = block("Near", at + Vector3(0, 0, 6), 10);
    block("Far", at + Vector3(0, 0, 12), 15);
    CurveRoadBlock* behind = block("Behind", at + Vector3(0, 0, -8), 20);

    car->AddComponent(std::make_shared<CarTimeAttackScorePlatformDetector>());
    world.Run(2);
    auto* detector = Component<CarTimeAttackScorePlatformDetector>(car);
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->CurrentDetectedCurveRoadBlock(), near) << "the road under the car is not a block";

    // Find gets the box by its name, so only the collider object is destroyed. The owner, named
    // "NearBlock", stays alive.
    platform::Object::DestroyImmediate(platform::GameObject::Find("Near"));
    platform::Object::DestroyImmediate(platform::GameObject::Find("Far"));
    world.Run(2);
    EXPECT_EQ(detector->CurrentDetectedCurveRoadBlock(), behind) << "the ray backwards finds the one behind";
    platform::Object::DestroyImmediate(platform::GameObject::Find("Behind"));
    world.Run(2);
    // With nothing to hit, the detector keeps its last result and does not go back to null. The
    // pointer is still good here because the owner outlives its box.
    EXPECT_EQ(detector->CurrentDetectedCurveRoadBlock(), behind) << "no block in sight: the last one stays";

    platform::GameObject* unlinked = Box("Unlinked", GameLayer::Road, at + Vector3(0, 0, 5), {4, 4, 1});
    unlinked->SetTag(GameTag::ScorePlatform);
    // No frame is run after the box is made; the direct call is the first to meet it, so the error
    // reaches ErrorOf.
    EXPECT_EQ(ErrorOf([&] { detector->OnEntityUpdate(1.0f / 60.0f, 1.0f / 60.0f); }),
              "collider Unlinked 没有脚本 CurveRoadBlockColliderLink");
    car->RemoveComponent(CarTimeAttackScorePlatformDetector::UniqueId());
}

}  // namespace
