// The end of a race for one car: the finish jump line hands the car to the score-platform chain (or brakes it on a
// finale), the resting car reports the platform it stands on, and the player's finish-road cameras take over.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/car/audio/CarEngineAudioPlayer.h"
#include "game/car/audio/CarInAirAudioPlayer.h"
#include "game/car/detectors/CarFinalScorePlatformDetector.h"
#include "game/car/detectors/CarFinishJumpLineDetector.h"
#include "game/car/detectors/CarFinishRoadCameraDetector.h"
#include "game/car/detectors/CarNitrogenTankPicker.h"
#include "game/car/detectors/CarTouchScorePlatformDetector.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/events/OnCarLandScorePlatformEventArgs.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/course/cameras/CameraManager.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/finish/FinishRoadScorePlatformManager.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/race/GameUtility.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/physics/Collider.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/vcam/VirtualCamera.h"
#include "support/PlatformUnder.h"
#include "support/TestPaths.h"

using namespace game;
using test_support::PlatformUnder;

namespace {

// Written into every level row below, and also the least score the first test accepts for the
// platform the car rests on.
constexpr int kBaseCoins = 100;

// The car world with road pieces, levels whose platforms pay from 100 coins up, and the race cameras.
struct FinishWorld : car_test::CarTestWorld {
    // Runs after the CarTestWorld base is built, so `entities` and `data` can be used here.
    // ShowPiece puts its pieces into the entity group added first.
    FinishWorld() {
        entities->AddEntityGroup(EntityGroupName::RoadSegment, 10.0f, 100, 60.0f, 0);
        std::vector<Table::LevelTable::Value> levels;
        // Six rows cover levels 1, 3 and 5, which the jump line test jumps to.
        for (int id = 1; id <= 6; ++id) {
            Table::LevelTable::Value level;
            level.Id = id;
            level.EngineLevelBaseLine = data->EngineOriginLevelInCurrentLevel();
            level.BaseCoinCountAtFinishRoad = kBaseCoins;
            levels.push_back(level);
        }
        Table::LevelTable::Parse(Table::EncodeTable<Table::LevelTable>(levels));
    }
    // The derived destructor runs before the base and its members go, so the race road is cleared
    // while the world still stands and no later test finds pointers to this one's pieces.
    ~FinishWorld() { GameUtility::SetRaceRoad(nullptr, nullptr); }

    // Shows the entity at `path` and returns it as a T, or null if it is of another type. The
    // callback writes to the local `piece` by reference, so it has to run within the two frames
    // below, before this returns.
    template <class T>
    T* ShowPiece(const std::string& path) {
        T* piece = nullptr;
        EntityUtility::ShowEntity(path, EntityGroupName::RoadSegment,
                                  [&](GameEntityLogic* e) { piece = dynamic_cast<T*>(e); });
        Run(2);
        return piece;
    }

    // Start, three normal pieces and the normal finish, end to end, as the race's course.
    void BuildCourse() {
        platform::Object::DestroyImmediate(road);  // the course is the only ground
        road = nullptr;
        std::vector<MainRoadSegmentEntity*> mains;
        for (const char* path :
             {"Road/Start/1", "Road/Normal/11", "Road/Normal/12", "Road/Normal/13", "Road/Finish/91"}) {
            // The order of the paths is the order along the course: the casts further down rely on
            // the first being the start and the last the finish.
            auto* piece = ShowPiece<MainRoadSegmentEntity>(path);
            ASSERT_NE(piece, nullptr) << path;
            // Each piece is joined to the one before it, so five pieces make four joins and the
            // first has nothing to be appended to.
            if (!mains.empty()) GameUtility::AppendRoadSegment(mains.back(), piece);
            mains.push_back(piece);
        }
        // A second pass, once every piece has been appended, so each is told of its move with the
        // whole chain in place.
        for (auto* m : mains)
            m->OnPositionMoved();
        start = dynamic_cast<StartRoadSegmentEntity*>(mains.front());
        finish = dynamic_cast<FinishRoadSegmentEntity*>(mains.back());
        ASSERT_NE(start, nullptr);
        ASSERT_NE(finish, nullptr);
        GameUtility::SetRaceRoad(start, finish);
    }

    // The fixture root goes behind the roots already set, so whatever the tests load from those
    // stays reachable. The prefab has to bring a CameraManager with it: after Instantiate the rig
    // is reached only through CameraManager::Current().
    void LoadRaceCameras() {
        std::vector<platform::AssetRoot> roots = platform::AssetStore::Roots();
        const std::filesystem::path fixtures = std::filesystem::path(test_support::FixturesDir()) / "race";
        roots.push_back({fixtures, fixtures / "Game"});
        platform::AssetStore::SetRoots(roots);
        auto rig = std::dynamic_pointer_cast<platform::ObjectTemplate>(
            platform::AssetStore::Load("Assets/Game/Entity/RaceCameras.prefab"));
        ASSERT_NE(rig, nullptr);
        rig->Instantiate();
        ASSERT_NE(CameraManager::Current(), nullptr);
    }

    // Both stay null until BuildCourse has found the two ends; they point at shown entities and
    // own nothing.
    StartRoadSegmentEntity* start = nullptr;
    FinishRoadSegmentEntity* finish = nullptr;
};

// Every landing report, with the car's speed when it arrived.
struct Landings {
    struct Landing {
        CarEntity* car;
        FinishRoadScorePlatform* platform;
        // Read inside the event handler, because the car's velocity can be different by the time a
        // test looks at it.
        float speed;
    };
    // The handler is bound to this object's address, so the object must stay where it is until it
    // unsubscribes. Tests declare it after the world, which makes it go first. Handler() builds a
    // new handler on each call, so unsubscribing counts on two handlers for the same object and
    // method being equal.
    Landings() { Framework::EventComponent()->Subscribe(OnCarLandScorePlatformEventArgs::UniqueId(), Handler()); }
    ~Landings() { Framework::EventComponent()->Unsubscribe(OnCarLandScorePlatformEventArgs::UniqueId(), Handler()); }
    platform::EventHandler Handler() { return platform::EventHandler::Bind<&Landings::On>(this); }
    void On(void*, const platform::GameEventArgs& e) {
        if (const auto* a = OnCarLandScorePlatformEventArgs::From(e))
            got.push_back({a->Car(), a->LandPlatform(), a->Car()->Rigidbody()->Velocity().Magnitude()});
    }
    std::vector<Landing> got;
};

// Counts finish line events without looking at whose car it was, which is enough for a test with a
// single car.
struct Arrivals {
    Arrivals() { Framework::EventComponent()->Subscribe(OnCarReachFinishLineEventArgs::UniqueId(), Handler()); }
    ~Arrivals() { Framework::EventComponent()->Unsubscribe(OnCarReachFinishLineEventArgs::UniqueId(), Handler()); }
    platform::EventHandler Handler() { return platform::EventHandler::Bind<&Arrivals::On>(this); }
    void On(void*, const platform::GameEventArgs& e) { count += OnCarReachFinishLineEventArgs::From(e) ? 1 : 0; }
    int count = 0;
};

// Components are looked up by id, so the tests can follow how the chain attaches and removes them
// from outside.
bool Has(const CarEntity* car, int componentId) {
    return car->GetComponent(componentId) != nullptr;
}

// Follows the whole chain in two waits: first until the car reaches the finish line, then until it
// is reported on a platform. Components come and go between those points, so they are sampled
// every frame and their absence is checked at the end.
TEST(CarFinishChainTest, ACarOverTheJumpLineComesToRestOnAPlatformAndReportsItOnceWithTheFinishCamerasOn) {
    FinishWorld world;
    world.BuildCourse();
    world.LoadRaceCameras();
    Landings landings;
    Arrivals arrivals;
    platform::VirtualCamera* raceCamera = CameraManager::Current()->RaceVirtualCamera();
    ASSERT_NE(raceCamera, nullptr);

    CarEntity* car = world.ShowCar(true, world.start->RightStartPoint()->Position() + platform::Vector3(0, 0.25f, 0));
    ASSERT_NE(car, nullptr);
    car_test::PlaceOnStart(car);
    // Sixty frames for the car to settle from the quarter metre it was placed above the start
    // point, before the race starts.
    world.Run(60);
    car_test::StartRace(car);
    car->AddComponent(std::make_shared<CarFinishJumpLineDetector>());
    // The tank picker and the engine sound are attached so that the checks at the end can show
    // they were removed.
    car->AddComponent(std::make_shared<CarNitrogenTankPicker>());
    car->AddComponent(std::make_shared<CarEngineAudioPlayer>());

    // Stops at the first arrival or after 3600 frames, a minute at 60 a second, so a car that gets
    // stuck fails the next line instead of looping for good.
    for (int frame = 0; frame < 60 * 60 && arrivals.count == 0; ++frame)
        world.Run(1);
    ASSERT_EQ(arrivals.count, 1) << "stopped at z " << car->transform()->Position().z;
    // As the race's completion does for the player's car.
    car->AddComponent(std::make_shared<CarFinishRoadCameraDetector>());
    // No frame runs between attaching the detector and these checks, so attaching alone must aim
    // every finish camera at the car.
    for (const auto& config : world.finish->CameraConfigs()) {
        EXPECT_EQ(config.VirtualCamera()->Follow(), car->transform());
        EXPECT_EQ(config.VirtualCamera()->LookAt(), car->transform());
    }

    // Both detectors are expected to be gone once the car is scored, so a look at the end could
    // not tell whether they were ever there. The flags remember it.
    bool sawTouchDetector = false, sawFinalDetector = false, sawInAirSound = false;
    std::vector<platform::Collider*> zones;
    for (int frame = 0; frame < 20 * 60 && landings.got.empty(); ++frame) {
        world.Run(1);
        sawTouchDetector = sawTouchDetector || Has(car, CarTouchScorePlatformDetector::UniqueId());
        sawFinalDetector = sawFinalDetector || Has(car, CarFinalScorePlatformDetector::UniqueId());
        sawInAirSound = sawInAirSound || Has(car, CarInAirAudioPlayer::UniqueId());
        if (Has(car, CarTouchScorePlatformDetector::UniqueId())) {
            for (platform::WheelCollider* wheel : car->Wheels()->AllPhysicsWheels()) {
                EXPECT_EQ(wheel->motorTorque, 0.0f);
                EXPECT_EQ(wheel->brakeTorque, 1000.0f) << "braking wherever the wheels come down";
            }
        }
        auto* cameras =
            static_cast<CarFinishRoadCameraDetector*>(car->GetComponent(CarFinishRoadCameraDetector::UniqueId()));
        ASSERT_NE(cameras, nullptr);
        // Records a zone only when it differs from the last one recorded. Forty frames in one zone
        // give one entry, and a gap without a zone adds nothing, but going back to an earlier zone
        // after another would add a third entry and fail the comparison below.
        if (platform::Collider* zone = cameras->CurrentDetectedRoadCameraCollider();
            zone && (zones.empty() || zones.back() != zone))
            zones.push_back(zone);
    }

    ASSERT_EQ(landings.got.size(), 1u) << "rests at z " << car->transform()->Position().z;
    EXPECT_TRUE(sawTouchDetector && sawFinalDetector && sawInAirSound);
    const Landings::Landing& landing = landings.got.front();
    EXPECT_EQ(landing.car, car);
    EXPECT_LT(landing.speed, 0.5f) << "only a car at rest is scored";
    EXPECT_EQ(landing.platform, PlatformUnder(car));
    // Needed beside the comparison above, which would also hold if the event and PlatformUnder
    // both gave null.
    ASSERT_NE(landing.platform, nullptr);
    EXPECT_GE(landing.platform->Score(), kBaseCoins);
    // Everything that drove, steered, sounded or detected has to be off the car. The camera
    // detector is left out because it is still attached and is removed by hand further down.
    for (int id : {CarEngine::UniqueId(), CarSpeedLimiter::UniqueId(), CarEngineAudioPlayer::UniqueId(),
                   CarNitrogenTankPicker::UniqueId(), CarFinishJumpLineDetector::UniqueId(), CarInputBase::UniqueId(),
                   CarWheelSizeControl::UniqueId(), CarTouchScorePlatformDetector::UniqueId(),
                   CarFinalScorePlatformDetector::UniqueId(), CarBrake::UniqueId()})
        EXPECT_FALSE(Has(car, id)) << "component " << id;
    // Two more seconds at rest on the same platform, where a detector left behind would have time
    // to report again.
    world.Run(120);
    EXPECT_EQ(landings.got.size(), 1u) << "a car is scored once";

    // The zones in course order; the jump zone's camera is live, the race camera stepped back.
    const auto& configs = world.finish->CameraConfigs();
    // Guards the indexes 0 and 1 used below.
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(zones, (std::vector<platform::Collider*>{configs[0].TriggerCollider(), configs[1].TriggerCollider()}));
    EXPECT_EQ(configs[0].VirtualCamera()->Priority(), FinishRoadSegmentEntity::InactiveCameraPriority);
    EXPECT_EQ(configs[1].VirtualCamera()->Priority(), FinishRoadSegmentEntity::ActiveCameraPriority);
    EXPECT_EQ(raceCamera->Priority(), 0);
    // Removing the detector must give the race camera back its priority, 10, from the 0 it was
    // lowered to while the finish cameras were in use.
    car->RemoveComponent(CarFinishRoadCameraDetector::UniqueId());
    EXPECT_EQ(raceCamera->Priority(), 10);
}

// The shipped finish road, the car leaving its jump line at 20, 30 and 40 m/s: it lands and brakes to rest on
// a platform further along, and better paid, the faster it came.
TEST(CarFinishChainTest, TheFasterACarLeavesTheJumpLineTheBetterPaidThePlatformItRestsOn) {
    // Kept outside the loop so each run is compared with the slower one before it. The comparison
    // is strict: 30 m/s resting on the same platform as 20 m/s would fail, and the first run must
    // score above 0.
    int lastScore = 0;
    for (float speed : {20.0f, 30.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << speed << " m/s");
        FinishWorld world;
        // The test world's own road goes, so that the finish piece is the only ground, and the
        // pointer is cleared with it.
        platform::Object::DestroyImmediate(world.road);
        world.road = nullptr;
        auto* finish = world.ShowPiece<FinishRoadSegmentEntity>("Road/Finish/91");
        ASSERT_NE(finish, nullptr);
        finish->OnPositionMoved();
        // There is no start piece in this course; the car is placed straight onto the finish
        // piece.
        GameUtility::SetRaceRoad(nullptr, finish);
        Landings landings;
        CarEntity* car = world.ShowCar(true, {0.0f, 0.75f, 5.0f});
        ASSERT_NE(car, nullptr);
        car_test::PlaceOnStart(car);
        world.Run(30);
        car_test::StartRace(car);
        car->AddComponent(std::make_shared<CarFinishJumpLineDetector>());
        for (int frame = 0; frame < 30 * 60 && landings.got.empty(); ++frame) {
            // Held at the speed until the jump line takes the engine away.
            if (Has(car, CarFinishJumpLineDetector::UniqueId())) {
                // Only z is overwritten. Keeping x and y leaves gravity, suspension and sideways
                // motion to the physics.
                platform::Vector3 v = car->Rigidbody()->Velocity();
                v.z = speed;
                car->Rigidbody()->SetVelocity(v);
            }
            world.Run(1);
        }
        ASSERT_EQ(landings.got.size(), 1u) << "rolls at z " << car->transform()->Position().z;
        ASSERT_NE(landings.got.front().platform, nullptr);
        EXPECT_EQ(landings.got.front().platform, PlatformUnder(car));
        EXPECT_GT(landings.got.front().platform->Score(), lastScore);
        lastScore = landings.got.front().platform->Score();
    }
}

TEST(CarFinishChainTest, TheFinishCamerasWorkForThePlayersCarOnly) {
    FinishWorld world;
    CarEntity* ai = world.ShowCar(false);
    ASSERT_NE(ai, nullptr);
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared too. The
    // failure line is reached only if attaching did not throw.
    try {
        ai->AddComponent(std::make_shared<CarFinishRoadCameraDetector>());
        ADD_FAILURE() << "attached to a computer car";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "CarFinishRoadCameraDetector 仅能在玩家车辆上生效");
    }
    // A refused component must not stay on the car, and the frames after it show that the world
    // still runs.
    EXPECT_FALSE(Has(ai, CarFinishRoadCameraDetector::UniqueId()));
    world.Run(3);
}

// The jump line across the flat road at z 20, crossed at race speed.
TEST(CarFinishChainTest, AtTheJumpLineTheCarStopsBeingDrivenAndAFinaleBrakesItWithoutPlatformDetectors) {
    struct Case {
        int level;
        bool isPlayer;
    };
    // Level 5 is the finale; levels 1 and 3 are ordinary. The computer car is there because it
    // must stop being driven like the player's but without the in-air sound.
    for (const Case& c : {Case{1, true}, Case{5, true}, Case{3, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.isPlayer ? " player" : " computer"));
        FinishWorld world;
        world.data->JumpToRaceLevel(c.level);
        ASSERT_EQ(world.data->Level(), c.level);
        platform::GameObject* line = platform::GameObject::Create("JumpLine");
        line->SetLayer(GameLayer::FinishJumpLine);
        line->transform()->SetPosition({0.0f, 2.0f, 20.0f});
        line->transform()->SetLocalScale({12.0f, 4.0f, 1.0f});
        // A trigger, so the car passes through it instead of hitting a wall. At this scale a unit
        // box would reach from z 19.5 to 20.5 and from the ground to 4 m up.
        line->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);

        CarEntity* car = world.ShowCar(c.isPlayer);
        ASSERT_NE(car, nullptr);
        car_test::PlaceOnStart(car);
        world.Run(30);
        car_test::StartRace(car);
        car->AddComponent(std::make_shared<CarFinishJumpLineDetector>());
        car->AddComponent(std::make_shared<CarNitrogenTankPicker>());
        car->AddComponent(std::make_shared<CarEngineAudioPlayer>());
        // The detector leaving the car is the sign that the line was met. The loop also ends after
        // ten seconds, and the assert after it tells the two apart.
        for (int frame = 0; frame < 10 * 60 && Has(car, CarFinishJumpLineDetector::UniqueId()); ++frame)
            world.Run(1);
        ASSERT_FALSE(Has(car, CarFinishJumpLineDetector::UniqueId())) << "never met the line";
        world.Run(1);

        const bool finale = c.level == 5;
        EXPECT_EQ(Has(car, CarTouchScorePlatformDetector::UniqueId()), !finale);
        EXPECT_EQ(Has(car, CarBrake::UniqueId()), finale);
        EXPECT_EQ(Has(car, CarInAirAudioPlayer::UniqueId()), c.isPlayer);
        for (int id : {CarEngine::UniqueId(), CarSpeedLimiter::UniqueId(), CarEngineAudioPlayer::UniqueId(),
                       CarNitrogenTankPicker::UniqueId()})
            EXPECT_FALSE(Has(car, id)) << "component " << id;
        for (platform::WheelCollider* wheel : car->Wheels()->AllPhysicsWheels()) {
            EXPECT_EQ(wheel->motorTorque, 0.0f);
            // The finale's value is the largest finite float; an ordinary level brakes the wheels
            // with 1000, as in the first test.
            EXPECT_EQ(wheel->brakeTorque, finale ? 3.4028235e38f : 1000.0f);
        }
        // Only the finale goes on to a stop. This world has no finish road, so the other cars have
        // no platform to come to rest on.
        if (!finale) continue;
        world.Run(5 * 60);
        EXPECT_LT(car->Rigidbody()->Velocity().Magnitude(), 0.1f) << "braked to a stop";
        EXPECT_FALSE(Has(car, CarFinalScorePlatformDetector::UniqueId()));
    }
}

// A car resting where no scoring platform lies under it (here the plain road beside the finish piece) gets the
// cheapest platform's coins instead of hanging its race.
TEST(CarFinishChainTest, ACarAtRestOverNoScoringPlatformIsPaidTheCheapestPlatform) {
    FinishWorld world;
    auto* finish = world.ShowPiece<FinishRoadSegmentEntity>("Road/Finish/91");
    ASSERT_NE(finish, nullptr);
    // Moved 60 m aside while the test world's own road stays, so the car has ground under it but
    // no platform. The move comes before OnPositionMoved, which then sees the final place.
    finish->transform()->SetPosition({60.0f, 0.0f, 0.0f});
    finish->OnPositionMoved();
    GameUtility::SetRaceRoad(nullptr, finish);
    const FinishRoadScorePlatformManager* manager = nullptr;
    for (RoadElement* element : finish->RoadElements())
        if (auto* m = dynamic_cast<FinishRoadScorePlatformManager*>(element)) manager = m;
    ASSERT_NE(manager, nullptr);
    // With a single platform the loop below would compare nothing, and paying the cheapest would
    // prove nothing.
    ASSERT_GT(manager->ScorePlatforms().size(), 1u);
    // The first platform is taken as the cheapest, and the loop checks that every other one scores
    // strictly more, so exactly one platform can be the right answer.
    FinishRoadScorePlatform* cheapest = manager->ScorePlatforms().front();
    for (const FinishRoadScorePlatform* other : manager->ScorePlatforms())
        if (other != cheapest) {
            EXPECT_GT(other->Score(), cheapest->Score());
        }

    Landings landings;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    world.Run(60);
    ASSERT_EQ(PlatformUnder(car), nullptr);
    // Attached directly, without a jump line or touch detector, so only the last link of the chain
    // is tested.
    car->AddComponent(std::make_shared<CarFinalScorePlatformDetector>());
    world.Run(3);
    ASSERT_EQ(landings.got.size(), 1u);
    EXPECT_EQ(landings.got.front().platform, cheapest);
    EXPECT_FALSE(Has(car, CarFinalScorePlatformDetector::UniqueId()));

    // A course with no scoring platform at all is broken content.
    GameUtility::SetRaceRoad(nullptr, nullptr);
    auto detector = std::make_shared<CarFinalScorePlatformDetector>();
    car->AddComponent(detector);
    try {
        // Called by hand so that the exception arrives here and not in the middle of a world
        // frame.
        detector->OnEntityUpdate(1.0f / 60.0f, 1.0f / 60.0f);
        ADD_FAILURE() << "scored without a platform";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "无法检测到得分");
    }
    // Taken off so that no later frame can update it and throw again.
    car->RemoveComponent(CarFinalScorePlatformDetector::UniqueId());
}

}  // namespace
