// The course of a level built from the level table out of the shipped road pieces.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../course/CourseTestSupport.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/RaceRoadSystem.h"
#include "game/services/quality/QualitySystem.h"
#include "platform/framework/EntityGroup.h"

using namespace game;

namespace {

// Compares two anchors axis by axis with a small tolerance, because the positions are floats that
// can differ in the last digits even when two pieces touch.
void ExpectSamePoint(const platform::Transform* a, const platform::Transform* b, const std::string& what) {
    // A fatal assertion leaves only this helper, so a missing anchor is reported under its label
    // and the calling test goes on with its next check.
    ASSERT_TRUE(a && b) << what;
    const platform::Vector3 p = a->Position(), q = b->Position();
    EXPECT_NEAR(p.x, q.x, 1e-4f) << what;
    EXPECT_NEAR(p.y, q.y, 1e-4f) << what;
    EXPECT_NEAR(p.z, q.z, 1e-4f) << what;
}

// Holds the harness and the road system under test. The harness is declared first, so it is
// destroyed last and still exists when the road pointer is released.
class RaceRoadSystemTest : public ::testing::Test {
protected:
    // A new road system per load, as the level loads make one; the previous one is removed first.
    std::shared_ptr<RaceRoadSystem> Load(int level, std::vector<float>* progress = nullptr) {
        // The previous course has to be gone before the new one asks for pieces; otherwise the
        // counts of shown and pooled pieces would mix two courses.
        if (road) Remove();
        // LoadLevelRoads takes no level number, so the level has to be set in the game data before
        // the load starts.
        h.data->JumpToRaceLevel(level);
        road = SystemBase::Create<RaceRoadSystem>();
        RaceRoadSystem::LoadingProgress onProgress;
        // The vector is captured by pointer and filled while frames run, so it must outlive the
        // load. Without a vector the callback stays default-constructed.
        if (progress) onProgress = [progress](float p) { progress->push_back(p); };
        platform::Task<> loading = road->LoadLevelRoads(onProgress);
        // Stops as soon as the load completes and gives up after ten frames, so a stalled load
        // fails the expectation below instead of hanging the run.
        for (int i = 0; i < 10 && !loading.IsCompleted(); ++i)
            h.engine.RunFrame();
        EXPECT_TRUE(loading.IsCompleted());
        // Rethrows an exception that ended the load, so a failed load also fails the calling test.
        loading.GetResult();
        return road;
    }
    // Needs a loaded or created system, as it dereferences the pointer. The two frames let the
    // removal take effect before callers count entities or instances.
    void Remove() {
        road->RemoveSelf();
        road.reset();
        h.engine.RunFrame();
        h.engine.RunFrame();
    }
    // Counts the pieces the group has made, including those waiting hidden in the pool.
    // EntityCount, by contrast, drops to zero once the course is removed.
    int Instances() const { return h.entities->GetEntityGroup(EntityGroupName::RoadSegment)->InstanceCount(); }

    course_test::CourseHarness h;
    std::shared_ptr<RaceRoadSystem> road;
};

// The expected number of parallel main roads is written out per level, so the course is checked
// against a known answer and not against itself.
struct LevelCase {
    int level;
    int roads;
};

class RaceRoadLevelTest : public RaceRoadSystemTest, public ::testing::WithParamInterface<LevelCase> {};

// Levels 1 and 8 are one road (a normal and a time attack), 5 is a finale of two.
TEST_P(RaceRoadLevelTest, BuildsTheLevelsCourseEachPieceOnItsNeighbour) {
    const LevelCase c = GetParam();
    // The shipped quality levels hide no side decoration.
    auto quality = SystemBase::Create<QualitySystem>();

    std::vector<float> progress;
    Load(c.level, &progress);
    const Table::LevelTable::Value& record = *Table::LevelTable::valueDic.at(c.level);
    // The record lists only the pieces between start and finish, so two positions are added. Three
    // listed ids, for example, make five positions.
    const std::size_t positions = record.RoadIdsList.size() + 2;
    // One road needs the main piece and a side piece on either hand, so three; a finale adds the
    // left main road and needs four. Five positions therefore hold 15 or 20 pieces.
    const std::size_t perPosition = c.roads == 1 ? 3 : 4;

    // These counts are fatal assertions because the loop below computes its indices from them and
    // would read past the end of a shorter list.
    ASSERT_EQ(road->RoadCount(), c.roads);
    ASSERT_EQ(road->AllRoadEntities().size(), positions * perPosition);
    ASSERT_EQ(road->MainRoads().size(), positions * c.roads);
    ASSERT_EQ(progress.size(), positions * perPosition);
    // Fresh pieces load a frame after the last request, so each completion reports its share of the whole.
    for (std::size_t i = 0; i < progress.size(); ++i)
        EXPECT_FLOAT_EQ(progress[i], static_cast<float>(i + 1) / static_cast<float>(progress.size()));

    const Setting::GameSetting* setting = Utility::SettingUtility::GameSetting();
    // The finish piece is not part of the level record. A time attack takes its own finish
    // whatever the road count; otherwise the number of roads decides between the finale and the
    // normal one.
    const int finishId = record.TimeAttackLevel ? setting->TimeAttackLevelFinishRoadId()
                         : c.roads == 2         ? setting->FinaleLevelFinishRoadId()
                                                : setting->NormalLevelFinishRoadId();
    // Pieces are stored position by position: right road, left road if there is one, right side,
    // left side. In a finale, position 2 fills indices 8 to 11 here, and 4 and 5 in MainRoads.
    const auto& all = road->AllRoadEntities();
    for (std::size_t p = 0; p < positions; ++p) {
        const std::string at = "position " + std::to_string(p);
        const std::string kind = p == 0 ? "Start" : p + 1 == positions ? "Finish" : "Normal";
        // The listed ids start at position 1, hence p - 1. The last position is taken by the
        // finish, so the index stays inside the list.
        const int id = p == 0 ? record.StartRoadId : p + 1 == positions ? finishId : record.RoadIdsList[p - 1];
        MainRoadSegmentEntity* right = road->MainRoads()[p * c.roads];
        ASSERT_NE(right, nullptr) << at;
        EXPECT_EQ(right->gameObject()->Name(), "Road_" + kind + "_" + std::to_string(id)) << at;
        EXPECT_EQ(all[p * perPosition], right) << at;
        EXPECT_EQ(right->BelongMainRoadIndex(), 0) << at;
        // The start lies at the origin, and each later right piece is joined to the exit of the
        // one before it. Going back one position means stepping over c.roads entries.
        if (p == 0)
            EXPECT_NEAR(right->transform()->Position().Magnitude(), 0.0f, 1e-6f) << at;
        else
            ExpectSamePoint(right->Entrance(), road->MainRoads()[(p - 1) * c.roads]->Exit(), at + " entrance");

        // The left side piece attaches to the outermost road on the left: the right road itself in
        // a one-road level, the left road in a finale.
        MainRoadSegmentEntity* leftOfSides = right;
        if (c.roads == 2) {
            MainRoadSegmentEntity* left = road->MainRoads()[p * 2 + 1];
            ASSERT_NE(left, nullptr) << at;
            EXPECT_EQ(all[p * perPosition + 1], left) << at;
            EXPECT_EQ(left->BelongMainRoadIndex(), 1) << at;
            ExpectSamePoint(left->RightAnchor(), right->LeftAnchor(), at + " left road");
            leftOfSides = left;
        }
        // Side pieces come last within a position, so counting back from its end works for both
        // layouts: offsets 1 and 2 with one road, 2 and 3 with two.
        auto* rightSide = dynamic_cast<SideRoadEntity*>(all[p * perPosition + perPosition - 2].Get());
        auto* leftSide = dynamic_cast<SideRoadEntity*>(all[p * perPosition + perPosition - 1].Get());
        // The cast gives null for a piece of another type, so this also proves that the two slots
        // really hold side pieces.
        ASSERT_TRUE(rightSide && leftSide) << at;
        EXPECT_EQ(rightSide->gameObject()->Name(), "Road_Side_" + std::to_string(id)) << at;
        ExpectSamePoint(rightSide->LeftAnchor(), right->RightAnchor(), at + " right side");
        ExpectSamePoint(leftSide->RightAnchor(), leftOfSides->LeftAnchor(), at + " left side");
        EXPECT_EQ(rightSide->BelongMainRoadIndex(), 0) << at;
        // The left side belongs to the road it touches, which is index 0 with one road and 1 with
        // two.
        EXPECT_EQ(leftSide->BelongMainRoadIndex(), c.roads - 1) << at;
        for (const auto& group : leftSide->HideGameObjectsAssembles()) {
            for (const platform::GameObject* deco : group.hideGameObjects) {
                EXPECT_TRUE(deco && deco->ActiveSelf()) << at;
            }
        }
    }

    StartRoadSegmentEntity *rightStart = nullptr, *leftStart = nullptr;
    // Both results come back through the reference parameters. In a one-road level the left start
    // is null, so callers have to check it.
    road->GetStartRoadSegment(rightStart, leftStart);
    EXPECT_EQ(rightStart, road->StartRoad());
    EXPECT_EQ(rightStart, road->MainRoads()[0]);
    EXPECT_EQ(leftStart, c.roads == 2 ? road->MainRoads()[1] : nullptr);
    FinishRoadSegmentEntity *finish0 = nullptr, *finish1 = nullptr;
    road->GetFinishRoadSegment(finish0, 0);
    road->GetFinishRoadSegment(finish1, 1);
    ASSERT_NE(finish0, nullptr);
    EXPECT_EQ(finish0, road->FinishRoad());
    EXPECT_EQ(finish0, road->MainRoads()[(positions - 1) * c.roads]);
    // With one road, asking for the finish of road 1 gives the finish of road 0, unlike the left
    // start, which is null in that case.
    EXPECT_EQ(finish1, c.roads == 2 ? road->MainRoads().back() : finish0);

    // The computer drivers' points lie along the right road, in order.
    const auto& points = road->AiBehaviourPoints();
    ASSERT_FALSE(points.empty());
    // Compares neighbours from the second point on. Points that start at the same z are allowed.
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_LE(points[i - 1].StartPositionZ(), points[i].StartPositionZ());
    EXPECT_GE(points.front().StartPositionZ(), road->StartRoad()->Entrance()->Position().z);
    EXPECT_LE(points.back().StartPositionZ(), road->FinishRoad()->Exit()->Position().z);
    quality->RemoveSelf();
}

// Names the instances after their level, such as Level5, so a failing case can be recognised and
// filtered by name.
INSTANTIATE_TEST_SUITE_P(Levels, RaceRoadLevelTest,
                         ::testing::Values(LevelCase{1, 1}, LevelCase{5, 2}, LevelCase{8, 1}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(RaceRoadSystemTest, RemovalHidesTheCourseAndReloadsReuseThePooledPieces) {
    Load(5);
    EXPECT_EQ(h.entities->EntityCount(), static_cast<int>(road->AllRoadEntities().size()));
    Remove();
    EXPECT_EQ(h.entities->EntityCount(), 0);
    // A finale and a normal level together need every piece once; from then on nothing new is made.
    Load(1);
    // Taken after levels 5 and 1 have both been loaded, when the pool holds what either needs.
    // Taken any earlier, the loop below would see it grow.
    const int pooled = Instances();
    // The sequence covers a repeat of the same level, a change to a smaller course and a return to
    // the larger one.
    for (int level : {5, 5, 1, 5}) {
        Load(level);
        EXPECT_EQ(h.entities->EntityCount(), static_cast<int>(road->AllRoadEntities().size())) << level;
        EXPECT_EQ(Instances(), pooled) << level;
        // A reused piece was hidden when its last course was removed, so it has to be switched on
        // again when it is handed out.
        for (const RoadSegmentEntity* piece : road->AllRoadEntities())
            EXPECT_TRUE(piece->gameObject()->ActiveSelf()) << level;
    }
    // Pieces that served the left road of the finale are back on road 0 in a one-road level.
    Load(1);
    for (const RoadSegmentEntity* piece : road->AllRoadEntities())
        EXPECT_EQ(piece->BelongMainRoadIndex(), 0);
    Remove();
    EXPECT_EQ(h.entities->EntityCount(), 0);
}

TEST_F(RaceRoadSystemTest, AQualityLevelChangeReappliesTheSideDecorationHiding) {
    auto quality = SystemBase::Create<QualitySystem>();
    Load(1);
    // Sums up one decoration group over the whole course: 1 when all of it is shown, 0 when none
    // is and -1 for a mixture, so a partly applied change matches neither expected value.
    auto decorationsShown = [this](std::size_t group) {
        int shown = 0, total = 0;
        for (const RoadSegmentEntity* piece : road->AllRoadEntities()) {
            const auto* side = dynamic_cast<const SideRoadEntity*>(piece);
            // Main roads have no decoration groups, and a side piece may have fewer groups than
            // asked for; both are passed over.
            if (!side || group >= side->HideGameObjectsAssembles().size()) continue;
            for (const platform::GameObject* deco : side->HideGameObjectsAssembles()[group].hideGameObjects) {
                ++total;
                // A null decoration counts towards the total but not as shown, so it keeps the
                // result from being 1.
                shown += deco && deco->ActiveSelf() ? 1 : 0;
            }
        }
        // Without this check a group with no decorations would pass as fully shown, because 0
        // equals 0.
        EXPECT_GT(total, 0);
        return shown == total ? 1 : shown == 0 ? 0 : -1;
    };
    const std::vector<int> firstGroup{0};
    // The list holds indices of groups to hide. Group 0 goes dark while group 1, which is not
    // listed, stays visible.
    road->ApplySideRoadHiding(&firstGroup);
    EXPECT_EQ(decorationsShown(0), 0);
    EXPECT_EQ(decorationsShown(1), 1);
    // The shipped levels hide nothing, so applying one brings every decoration back.
    quality->ApplyQualityLevel(1);
    EXPECT_EQ(decorationsShown(0), 1);
    quality->RemoveSelf();
}

TEST_F(RaceRoadSystemTest, ASystemRemovedWhileLoadingLeavesNoPieceShown) {
    h.data->JumpToRaceLevel(5);
    road = SystemBase::Create<RaceRoadSystem>();
    platform::Task<> loading = road->LoadLevelRoads(nullptr);
    // The load must still be waiting for pieces, or the removal below would not interrupt
    // anything.
    ASSERT_FALSE(loading.IsCompleted());
    // Removed directly and not through Remove(), which would also drop the pointer. The object is
    // still needed to check that its list of pieces is empty.
    road->RemoveSelf();
    for (int i = 0; i < 10 && !loading.IsCompleted(); ++i)
        h.engine.RunFrame();
    ASSERT_TRUE(loading.IsCompleted());
    // A load cut short by the removal ends normally, so no exception may come out here.
    loading.GetResult();
    EXPECT_TRUE(road->AllRoadEntities().empty());
    EXPECT_EQ(h.entities->EntityCount(), 0);
    road.reset();
}

TEST_F(RaceRoadSystemTest, TheLastPointStartedBeforeThePositionDecidesTheActivePoint) {
    // The four ranges play no part in the choice, so the cases vary only the start position and
    // the distance over which a point stays active.
    auto point = [](float z, float activeDistance) {
        Number::RangeFloat r{0.0f, 1.0f};
        return AiBehaviourPointWorld(r, r, r, r, activeDistance, z);
    };
    struct Case {
        std::vector<AiBehaviourPointWorld> points;
        float z;
        int expected;  // index into points, or -1
    };
    // The end of the stretch counts as inside: a point at 10 with distance 2 still covers 12,
    // while with distance 1.5 it ends at 11.5 and nothing is active.
    const std::vector<Case> cases = {
        {{point(10.0f, 2.0f)}, 5.0f, -1},
        {{point(10.0f, 1.5f)}, 12.0f, -1},
        {{point(10.0f, 2.0f)}, 12.0f, 0},
        // An earlier point never counts once a later one has started, even if it still covers the position.
        {{point(0.0f, 100.0f), point(10.0f, 1.0f)}, 12.0f, -1},
        {{point(0.0f, 100.0f), point(10.0f, 1.0f)}, 9.0f, 0},
    };
    for (const Case& c : cases) {
        // A new system per case keeps the points of earlier cases out of the list.
        road = SystemBase::Create<RaceRoadSystem>();
        for (const AiBehaviourPointWorld& p : c.points)
            road->AddAiBehaviourPoint(p);
        const AiBehaviourPointWorld* active = road->GetActiveAiBehaviourPoint(platform::Vector3(0.0f, 0.0f, c.z));
        if (c.expected < 0)
            EXPECT_EQ(active, nullptr) << c.z;
        else
            EXPECT_EQ(active, &road->AiBehaviourPoints()[static_cast<std::size_t>(c.expected)]) << c.z;
        Remove();
    }
}

TEST_F(RaceRoadSystemTest, ALevelWithoutARecordFailsTheLoad) {
    h.data->JumpToRaceLevel(3);
    // The table is shared by the whole process. Extracting the row keeps it intact in a node
    // handle, so the same record can be put back at the end for later tests.
    auto row = Table::LevelTable::valueDic.extract(3);
    road = SystemBase::Create<RaceRoadSystem>();
    platform::Task<> loading = road->LoadLevelRoads(nullptr);
    // No frame has run yet, so the missing record must end the load before its first wait. The
    // exception is kept in the task until GetResult is called.
    ASSERT_TRUE(loading.IsCompleted());
    EXPECT_THROW(loading.GetResult(), std::out_of_range);
    EXPECT_TRUE(road->AllRoadEntities().empty());
    Table::LevelTable::valueDic.insert(std::move(row));
}

}  // namespace

namespace {

TEST_F(RaceRoadSystemTest, APieceThatFailsToShowReturnsThePiecesThatDidToTheirPool) {
    road = SystemBase::Create<RaceRoadSystem>();
    // Comparing with a baseline keeps the check valid whatever else is already shown.
    const int shownBefore = h.entities->EntityCount();
    platform::Task<> loading = road->LoadOneRoad(1, {11, 999, 12}, 91, nullptr);
    for (int i = 0; i < 10 && !loading.IsCompleted(); ++i)
        h.engine.RunFrame();
    ASSERT_TRUE(loading.IsCompleted());
    EXPECT_ANY_THROW(loading.GetResult());
    // One more frame lets the hiding of the pieces that did show go through before they are
    // counted.
    h.engine.RunFrame();
    EXPECT_EQ(h.entities->EntityCount(), shownBefore) << "no piece of the failed course stays shown";
    EXPECT_TRUE(road->AllRoadEntities().empty());
}

}  // namespace
