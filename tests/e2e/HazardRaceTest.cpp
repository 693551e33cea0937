// The shipped courses' hazards under the real car, played by the autoplay finger as a player would: each element
// type does what it is for during the race and looks new again once its piece is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/detectors/CarDeceleratorDetector.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/CarEntity.h"
#include "game/car/effects/CarNitrogenEffect.h"
#include "game/car/driving/CarSpeedUpdater.h"
#include "game/startup/BuildPaths.h"
#include "game/course/crush/CrushCar.h"
#include "game/course/crush/CrushCarMeshInfoCacheSystem.h"
#include "game/course/movement/MovementBlock.h"
#include "game/course/movement/PhysicHandleMovementBlockAssemble.h"
#include "game/course/mud/Mud.h"
#include "game/course/obstacles/BreakableGlassWall.h"
#include "game/course/obstacles/DroppableBlockContainer.h"
#include "game/course/obstacles/HingeBlock.h"
#include "game/course/obstacles/ResetCarVolume.h"
#include "game/course/road/MainRoadSegmentEntity.h"
#include "game/course/road/NitrogenTank.h"
#include "game/course/water/Water.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "support/AllocationCount.h"
#include "support/GameSession.h"

using namespace game;
using app::AutoplayFinger;

namespace {

constexpr int kRaceFrames = 60 * 240;

struct LevelRow {
    int id = 0;
    std::vector<int> roads;
    bool opponents = false;
    bool timeAttack = false;
};

std::vector<int> Ints(const std::string& cell) {
    std::vector<int> out;
    std::stringstream in(cell);
    for (std::string item; std::getline(in, item, ';');)
        if (!item.empty()) out.push_back(std::stoi(item));
    return out;
}

// The shipped level table's source rows.
std::vector<LevelRow> LevelRows() {
    std::ifstream in(std::string(SourceAssetsDir()) + "/../assets-src/Table/Level.csv");
    std::vector<LevelRow> rows;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, ',');)
            cells.push_back(cell);
        LevelRow row;
        row.id = std::stoi(cells[0]);
        row.roads = Ints(cells[2]);
        row.opponents = !cells[4].empty();
        row.timeAttack = cells[9] == "true";
        rows.push_back(row);
    }
    return rows;
}

// The first normal level (not a finale, with opponents) whose course has the segment.
int FirstNormalLevelWith(int segmentId) {
    for (const LevelRow& row : LevelRows()) {
        if (row.timeAttack || !row.opponents || (row.id - 1) % 5 == 4) continue;
        if (std::find(row.roads.begin(), row.roads.end(), segmentId) != row.roads.end()) return row.id;
    }
    return 0;
}

// A player at `level` who plays with the finger sizing the wheels as `style` says.
struct HazardSession {
    HazardSession(const std::string& name, int level, AutoplayFinger::WheelStyle style, bool lentCarOffer = true)
        : dir(test_support::FreshDataDir("hazard-" + name)) {
        PersistenceData save;
        save.level = level;
        save.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;
        // No diamonds, no lent-car offer at the first touch: the race starts as soon as the level is ready.
        if (!lentCarOffer) save.diamond = 0;
        test_support::WriteSave(dir, save);
        session.emplace(dir);
        finger.SetWheelStyle(style);
        // The car the save gives, all through: an upgrade bought between races would change what the range shows.
        finger.SetShopping(false);
    }

    // Plays frame by frame until `done` holds or the race is evaluated; true when `done` held.
    bool PlayUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kRaceFrames; ++i) {
            session->Host().RunFrame();
            if (auto race = log.Update()) lastRace = race;
            if (done()) return true;
            if (lastRace) return false;
            finger.Update();
        }
        return false;
    }
    // Plays on until the race is over and the next level waits for its first touch (every piece of the raced course
    // has been hidden by then).
    bool PlayToNextLevel() {
        if (!lastRace && !PlayUntil([] { return false; }) && !lastRace) return false;
        return session->Host().RunUntil([] { return RaceStartHandleSystem::Get() != nullptr; }, kRaceFrames);
    }

    CarEntity* Player() const { return GameUtility::GetCurrentPlayerCar(); }
    float PlayerZ() const { return Player() ? Player()->transform()->Position().z : 0.0f; }
    bool Racing() const { return InRaceBaseSystem::Get() && Player(); }

    template <class T>
    std::vector<T*> Elements() const {
        std::vector<T*> found;
        if (RaceRoadSystem* road = RaceRoadSystem::Get())
            for (MainRoadSegmentEntity* piece : road->MainRoads())
                for (RoadElement* e : piece->RoadElements())
                    if (auto* t = dynamic_cast<T*>(e)) found.push_back(t);
        return found;
    }
    bool WaitForRace() {
        return session->Host().RunUntil([this] { return Racing(); }, kRaceFrames) ||
               PlayUntil([this] { return Racing(); });
    }

    std::filesystem::path dir;
    std::optional<test_support::GameSession> session;
    AutoplayFinger finger;
    app::RaceLog log;
    std::optional<app::RaceRecord> lastRace;
};

bool Has(const CarEntity* car, int componentId) {
    return car && car->ContainComponent(componentId);
}

}  // namespace

TEST(HazardRaceTest, AGlassWallShattersWhenTheCarReachesItAndATankBoostsTheCarThatTakesIt) {
    const int level = FirstNormalLevelWith(13);
    ASSERT_GT(level, 0);
    HazardSession play("glass", level, AutoplayFinger::WheelStyle::Road);
    ASSERT_TRUE(play.PlayUntil([&] { return play.Racing(); }));
    std::vector<BreakableGlassWall*> walls = play.Elements<BreakableGlassWall>();
    ASSERT_FALSE(walls.empty());
    BreakableGlassWall* wall = walls.front();
    const float wallZ = wall->transform()->Find("Trigger")->Position().z;
    for (BreakableGlassWall* w : walls)
        EXPECT_FALSE(w->IsBreak());
    ASSERT_TRUE(play.PlayUntil([&] { return play.PlayerZ() > wallZ + 2.0f; }));
    EXPECT_TRUE(wall->IsBreak());
    EXPECT_FALSE(wall->transform()->Find("Pane")->gameObject()->ActiveSelf());

    // A shard that falls off the course stops being simulated; the ones still on it are left alone.
    ASSERT_GE(wall->Pieces().size(), 2u);
    platform::Rigidbody* fallen = wall->Pieces()[0];
    platform::Rigidbody* kept = wall->Pieces()[1];
    const float wallY = wall->transform()->Position().y;
    fallen->SetPosition(fallen->transform()->Position() + platform::Vector3(0.0f, -60.0f, 0.0f));
    fallen->SetVelocity(platform::Vector3(0.0f, -30.0f, 0.0f));
    kept->WakeUp();
    play.session->Host().RunFrames(2);
    EXPECT_TRUE(fallen->IsSleeping());
    EXPECT_LT(fallen->transform()->Position().y, wallY - 50.0f) << "it waits where it fell for the reset";
    if (kept->transform()->Position().y > wallY - 50.0f) {
        EXPECT_FALSE(kept->IsSleeping());
    }

    // Every level has tanks in both lanes; the first one ahead of the player boosts it when taken.
    std::vector<NitrogenTank*> tanks = play.Elements<NitrogenTank>();
    NitrogenTank* tank = nullptr;
    for (NitrogenTank* t : tanks)
        if (!t->Picked() && t->transform()->Position().x > 0.0f && t->transform()->Position().z > play.PlayerZ() &&
            (!tank || t->transform()->Position().z < tank->transform()->Position().z))
            tank = t;
    if (tank) {
        const float tankZ = tank->transform()->Position().z;
        float fastest = 0.0f;
        bool boosted = false;
        ASSERT_TRUE(play.PlayUntil([&] {
            if (Has(play.Player(), CarNitrogenEffect::UniqueId())) boosted = true;
            if (boosted) fastest = std::max(fastest, play.Player()->Rigidbody()->Velocity().z);
            return play.PlayerZ() > tankZ + 40.0f;
        }));
        EXPECT_TRUE(tank->Picked());
        EXPECT_TRUE(boosted);
        EXPECT_GT(fastest, 33.0f) << "faster than any wheel size drives";
    }
    ASSERT_TRUE(play.PlayToNextLevel());
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(HazardRaceTest, WaterAndMudSlowACarOnSmallWheelsMuchMoreThanOneOnBigWheels) {
    for (int segment : {14, 16}) {
        const int level = FirstNormalLevelWith(segment);
        ASSERT_GT(level, 0) << segment;
        float slowest[2] = {0.0f, 0.0f};
        int i = 0;
        for (AutoplayFinger::WheelStyle style : {AutoplayFinger::WheelStyle::Smallest, AutoplayFinger::WheelStyle::Largest}) {
            HazardSession play("wade-" + std::to_string(segment) + "-" + std::to_string(i), level, style);
            float lowest = std::numeric_limits<float>::max();
            auto wade = [&] {
                CarEntity* car = play.Player();
                if (!play.Racing() || !car) return false;
                auto* detector =
                    dynamic_cast<CarDeceleratorDetector*>(car->GetComponent(CarDeceleratorDetector::UniqueId()));
                auto* speed = dynamic_cast<CarSpeedUpdater*>(car->GetComponent(CarSpeedUpdater::UniqueId()));
                const bool nitrogen = Has(car, CarNitrogenEffect::UniqueId());
                if (detector && speed && !nitrogen && !detector->CurrentDetectedCarDecelerator().empty())
                    lowest = std::min(lowest, speed->CurrentMaxSpeed());
                return false;
            };
            play.PlayUntil(wade);
            ASSERT_TRUE(play.lastRace) << "segment " << segment;
            ASSERT_LT(lowest, 100.0f) << "the car never waded, segment " << segment;
            slowest[i++] = lowest;
        }
        EXPECT_LT(slowest[0], 14.0f) << "small wheels, segment " << segment;
        EXPECT_GT(slowest[1], 15.0f) << "big wheels, segment " << segment;
        EXPECT_LT(slowest[0] + 4.0f, slowest[1]) << "segment " << segment;
    }
}

// Water straight into mud with its splashes, ripples, sprays, reflection and wading sound: once the race has run
// ten seconds, no frame the player's car spends in them allocates (each car's collision groups, effects and the
// reflection are made when the course is placed), and no other driving frame of the race does either.
TEST(HazardRaceTest, DrivingThroughWaterAndMudAllocatesNothingAfterTheWarmUp) {
    const int level = FirstNormalLevelWith(21);
    ASSERT_GT(level, 0);
    HazardSession play("no-allocation", level, AutoplayFinger::WheelStyle::Road);
    ASSERT_TRUE(play.WaitForRace());
    constexpr int kWarmUpFrames = 600;
    int raceFrames = 0, wadingFrames = 0, drivingFrames = 0;
    long long wadingAllocations = 0, drivingAllocations = 0;
    for (int i = 0; i < kRaceFrames && !play.lastRace; ++i) {
        const long long before = test_support::AllocationCount();
        play.session->Host().RunFrame();
        const long long made = test_support::AllocationCount() - before;
        if (auto race = play.log.Update()) play.lastRace = race;
        const InRaceBaseSystem* race = InRaceBaseSystem::Get();
        CarEntity* car = play.Player();
        if (race && car && !race->IsRaceComplete() && ++raceFrames > kWarmUpFrames) {
            ++drivingFrames;
            drivingAllocations += made;
            auto* detector =
                dynamic_cast<CarDeceleratorDetector*>(car->GetComponent(CarDeceleratorDetector::UniqueId()));
            if (detector && !detector->CurrentDetectedCarDecelerator().empty()) {
                ++wadingFrames;
                wadingAllocations += made;
            }
        }
        play.finger.Update();
    }
    ASSERT_TRUE(play.lastRace);
    ASSERT_GT(wadingFrames, 60) << "the player's car waded for a second at least";
    if (test_support::AllocationCount() < 0) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    EXPECT_EQ(wadingAllocations, 0) << "over " << wadingFrames << " frames in the water and the mud";
    EXPECT_EQ(drivingAllocations, 0) << "over " << drivingFrames << " driving frames";
}

TEST(HazardRaceTest, DroppableSlabsFallASecondAfterTheRearWheelsAndAreBackOnceTheirPieceIsHidden) {
    const int level = FirstNormalLevelWith(15);
    ASSERT_GT(level, 0);
    HazardSession play("drop", level, AutoplayFinger::WheelStyle::Road);
    ASSERT_TRUE(play.PlayUntil([&] { return play.Racing(); }));
    DroppableBlockContainer* bridge = play.Elements<DroppableBlockContainer>().front();
    platform::Transform* slabs = bridge->transform()->Find("Slabs");
    platform::Rigidbody* slab = slabs->GetChild(slabs->ChildCount() / 2)->gameObject()->GetComponent<platform::Rigidbody>();
    const platform::Vector3 home = slab->transform()->LocalPosition();
    int armedFrame = -1, droppedFrame = -1, frame = 0;
    ASSERT_TRUE(play.PlayUntil([&] {
        ++frame;
        if (armedFrame < 0 && bridge->IsArmed(slab)) armedFrame = frame;
        if (armedFrame >= 0 && droppedFrame < 0 && !slab->IsKinematic()) droppedFrame = frame;
        return droppedFrame >= 0 && frame > droppedFrame + 60;
    }));
    ASSERT_GE(armedFrame, 0) << "a rear wheel rolled over the slab";
    EXPECT_NEAR(droppedFrame - armedFrame, 60, 2) << "about a second later";
    EXPECT_LT(slab->transform()->Position().y, -1.0f) << "fell into the pit";
    ASSERT_TRUE(play.PlayToNextLevel());
    EXPECT_TRUE(slab->IsKinematic());
    EXPECT_EQ(slab->transform()->LocalPosition(), home);
    EXPECT_EQ(slab->transform()->Parent(), slabs);
}

TEST(HazardRaceTest, HangingFlapsSwingWhenABigWheelCarHitsThemAndHangStillAgainAtHide) {
    const int level = FirstNormalLevelWith(17);
    ASSERT_GT(level, 0);
    HazardSession play("flaps", level, AutoplayFinger::WheelStyle::Largest);
    ASSERT_TRUE(play.PlayUntil([&] { return play.Racing(); }));
    std::vector<HingeBlock*> flaps;
    for (HingeBlock* f : play.Elements<HingeBlock>())
        if (f->SelfRigidbody()->Position().x > 0.0f) flaps.push_back(f);  // the player's lane
    ASSERT_FALSE(flaps.empty());
    HingeBlock* flap = flaps.front();
    const platform::Quaternion hanging = flap->SelfRigidbody()->transform()->LocalRotation();
    const platform::Vector3 home = flap->SelfRigidbody()->transform()->LocalPosition();
    float swing = 0.0f;
    const float flapZ = flap->SelfRigidbody()->Position().z;
    ASSERT_TRUE(play.PlayUntil([&] {
        swing = std::max(swing, platform::Quaternion::Angle(hanging, flap->SelfRigidbody()->transform()->LocalRotation()));
        return play.PlayerZ() > flapZ + 20.0f;
    }));
    EXPECT_GT(swing, 20.0f) << "the tall car knocked it";
    // Looked at as soon as its piece is hidden: the next course may show the same pooled piece and let it swing.
    ASSERT_TRUE(play.PlayUntil([] { return false; }) || play.lastRace);
    ASSERT_TRUE(play.session->Host().RunUntil([&] { return !flap->gameObject()->ActiveInHierarchy(); }, kRaceFrames));
    // Back in its asset pose (where it hung before the road was placed and it settled on its hinge).
    EXPECT_LT(platform::Quaternion::Angle(flap->OriginRotation(), flap->SelfRigidbody()->transform()->LocalRotation()),
              0.01f);
    EXPECT_EQ(flap->SelfRigidbody()->transform()->LocalPosition(), flap->OriginPosition());
    EXPECT_LT((flap->OriginPosition() - home).Magnitude(), 0.2f);
    EXPECT_TRUE(flap->SelfRigidbody()->IsKinematic());
}

TEST(HazardRaceTest, AParkedCarDentsUnderTheWheelsAndIsUndentedAtHide) {
    const int level = FirstNormalLevelWith(18);
    ASSERT_GT(level, 0);
    HazardSession play("crush", level, AutoplayFinger::WheelStyle::Largest);
    ASSERT_TRUE(play.PlayUntil([&] { return play.Racing(); }));
    CrushCar* parked = nullptr;
    for (CrushCar* c : play.Elements<CrushCar>())
        if (c->transform()->Position().x > 0.0f) {
            parked = c;
            break;
        }
    ASSERT_NE(parked, nullptr);
    const std::vector<platform::Vector3> untouched = parked->DeformedMesh()->vertices;
    const float z = parked->transform()->Position().z;
    ASSERT_TRUE(play.PlayUntil([&] { return play.PlayerZ() > z + 15.0f; }));
    EXPECT_GT(parked->CrushCallCount(), 0) << "a wheel ran over it";
    EXPECT_GT(parked->DentCount(), 0);
    float deepest = 0.0f;
    for (std::size_t i = 0; i < untouched.size(); ++i)
        deepest = std::max(deepest, untouched[i].y - parked->DeformedMesh()->vertices[i].y);
    EXPECT_GT(deepest, 0.05f);
    ASSERT_TRUE(play.PlayToNextLevel());
    EXPECT_EQ(parked->DeformedMesh()->vertices, untouched);
}

TEST(HazardRaceTest, AMovingBlockFollowsItsPathUntilACarBodyHitsItThenFallsFree) {
    const int level = FirstNormalLevelWith(19);
    ASSERT_GT(level, 0);
    // The blocks going round their loops move from the level's load: the car meets them only if nothing holds
    // the start back (the lent-car offer does).
    HazardSession play("moving", level, AutoplayFinger::WheelStyle::Smallest, false);
    ASSERT_TRUE(play.PlayUntil([&] { return play.Racing(); }));
    std::vector<MovementBlock*> blocks = play.Elements<MovementBlock>();
    std::vector<PhysicHandleMovementBlockAssemble*> assembles = play.Elements<PhysicHandleMovementBlockAssemble>();
    ASSERT_FALSE(blocks.empty());
    ASSERT_FALSE(assembles.empty());
    // The block going round its loop moves from the start; it keeps its height on the path.
    MovementBlock* loop = nullptr;
    for (MovementBlock* b : blocks)
        if (!b->TriggerActive() && b->transform()->Position().z > blocks.front()->transform()->Position().z) loop = b;
    ASSERT_NE(loop, nullptr);
    const platform::Vector3 start = loop->Rigidbody()->Position();
    play.PlayUntil([&] { return (loop->Rigidbody()->Position() - start).Magnitude() > 2.0f; });
    EXPECT_GT((loop->Rigidbody()->Position() - start).Magnitude(), 2.0f) << "it travels";
    EXPECT_NEAR(loop->Rigidbody()->Position().y, start.y, 0.01f);

    // A car on small wheels meets at least one with its body: off its path, falling freely.
    MovementBlock* hit = nullptr;
    play.PlayUntil([&] {
        for (MovementBlock* b : play.Elements<MovementBlock>())
            if (!b->Enabled()) hit = b;
        return hit != nullptr;
    });
    ASSERT_NE(hit, nullptr) << "no block was hit";
    EXPECT_FALSE(hit->Rigidbody()->IsKinematic());
    bool armed = false;
    for (PhysicHandleMovementBlockAssemble* a : play.Elements<PhysicHandleMovementBlockAssemble>())
        armed = armed || a->IsArmed(hit);
    EXPECT_FALSE(armed);
}

TEST(HazardRaceTest, ACarThatMissesTheJumpIsPutBackOnTheRoadPastTheGapWithItsEngine) {
    const int level = FirstNormalLevelWith(20);
    ASSERT_GT(level, 0);
    HazardSession play("gap", level, AutoplayFinger::WheelStyle::Smallest);
    ASSERT_TRUE(play.PlayUntil([&] { return play.Racing(); }));
    bool stranded = false;
    ResetCarVolume* pit = nullptr;
    ASSERT_TRUE(play.PlayUntil([&] {
        for (ResetCarVolume* v : play.Elements<ResetCarVolume>())
            if (v->CurrentDetectCar() == play.Player()) {
                pit = v;
                stranded = true;
            }
        return stranded;
    })) << "the small-wheel car never fell into a pit";
    EXPECT_FALSE(Has(play.Player(), CarEngine::UniqueId()));
    EXPECT_TRUE(Has(play.Player(), CarBrake::UniqueId()));
    const float pitZ = pit->transform()->Find("Volume")->Position().z;
    ASSERT_TRUE(play.PlayUntil([&] { return pit->CurrentDetectCar() == nullptr; }));
    EXPECT_TRUE(Has(play.Player(), CarEngine::UniqueId()));
    EXPECT_FALSE(Has(play.Player(), CarBrake::UniqueId()));
    EXPECT_GT(play.Player()->transform()->Position().y, -0.5f);
    EXPECT_GT(play.PlayerZ(), pitZ);
    // And it drives on.
    const float resetZ = play.PlayerZ();
    ASSERT_TRUE(play.PlayUntil([&] { return play.PlayerZ() > resetZ + 30.0f; }));
}

// The dent runs on a worker thread; its result is taken when the dent is due, so a run plays out the same however
// the worker was scheduled.
TEST(HazardRaceTest, TwoRacesOverParkedCarsWithTheSameSeedDentAndDriveAlike) {
    const int level = FirstNormalLevelWith(18);
    ASSERT_GT(level, 0);
    std::vector<std::uint64_t> traces[2];
    std::string lines[2];
    for (int run = 0; run < 2; ++run) {
        HazardSession play("twice-" + std::to_string(run), level, AutoplayFinger::WheelStyle::Largest);
        int frame = 0;
        int dents = 0;
        play.PlayUntil([&] {
            if (++frame % 10 || !play.Racing()) return false;
            std::uint64_t h = 0;
            dents = 0;
            for (CrushCar* c : play.Elements<CrushCar>()) {
                dents += c->DentCount();
                for (const platform::Vector3& v : c->DeformedMesh()->vertices)
                    h = h * 1099511628211ull + static_cast<std::uint64_t>(std::llround(v.y * 1e6));
            }
            const platform::Vector3 p = play.Player()->transform()->Position();
            h = h * 31 + static_cast<std::uint64_t>(std::llround(p.z * 1e4)) * 7 + static_cast<std::uint64_t>(dents);
            traces[run].push_back(h);
            return false;
        });
        ASSERT_TRUE(play.lastRace);
        EXPECT_GT(dents, 0) << "run " << run;
        lines[run] = play.lastRace->Line();
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(traces[0], traces[1]);
}

// The first eight normal levels from the third loop on (the dropping bridge and the crates open), each raced once in
// each of three ways with the car the save gives: reading the road wins nearly all of them, holding the smallest or
// the largest wheels all race loses at least half. Every race starts from its own fresh save the moment the level is
// ready (no lent-car offer), so one race's outcome or start time never moves the next one.
TEST(HazardRaceTest, ReadingTheRoadWinsAShortRangeOfLevelsAndHoldingOneWheelSizeLosesIt) {
    constexpr std::size_t kRaces = 8;
    std::vector<LevelRow> levels;
    for (const LevelRow& row : LevelRows())
        if (row.id >= 11 && levels.size() < kRaces && row.opponents && !row.timeAttack && (row.id - 1) % 5 != 4)
            levels.push_back(row);
    ASSERT_EQ(levels.size(), kRaces);
    const AutoplayFinger::WheelStyle styles[3] = {AutoplayFinger::WheelStyle::Road, AutoplayFinger::WheelStyle::Smallest,
                                                  AutoplayFinger::WheelStyle::Largest};
    std::size_t wins[3] = {0, 0, 0};
    for (int s = 0; s < 3; ++s) {
        for (const LevelRow& level : levels) {
            HazardSession play("range-" + std::to_string(s) + "-" + std::to_string(level.id), level.id, styles[s],
                               false);
            play.PlayUntil([] { return false; });
            ASSERT_TRUE(play.lastRace) << "style " << s << " level " << level.id;
            EXPECT_EQ(play.lastRace->type, "normal");
            wins[s] += play.lastRace->result == "win";
        }
    }
    EXPECT_GE(wins[0], kRaces - 1) << "reading the road";
    EXPECT_LE(wins[1], kRaces / 2) << "smallest wheels";
    EXPECT_LE(wins[2], kRaces / 2) << "largest wheels";
}
