// Race progress measured on the shipped start and finish pieces, and the cars' ranks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/course/CourseTestSupport.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceRoadSystem.h"
#include "platform/tasks/Task.h"

using namespace game;

namespace {

// Joins one start and one finish piece into a course and measures cars on it by their z. The
// fixture sets the pair as the race road and keeps three marks: s at the start line, f at the
// finish line and j at the jump line. Race progress runs from s to f, finish progress from f to j.
// Cars are placed by race fraction, and CarsRaceProgressSystem ranks them as frames run and finish
// events arrive. The last test measures on a course loaded by RaceRoadSystem instead.
struct RaceCourse : course_test::CourseHarness {
    RaceCourse() {
        start = Show<StartRoadSegmentEntity>("Start/1");
        finish = Show<FinishRoadSegmentEntity>("Finish/91");
        GameUtility::AppendRoadSegment(start, finish);
        start->OnPositionMoved();
        finish->OnPositionMoved();
        GameUtility::SetRaceRoad(start, finish);
        // Read after the append and the move notices, so the marks belong to the pieces where they
        // finally stand.
        s = start->RightStartPoint()->Position().z;
        // The line is the near edge of the area, half its z scale before its centre: centre 100
        // and scale 4 give 98.
        f = finish->FinishLineAreaHandler()->Position().z - 0.5f * finish->FinishLineAreaHandler()->LossyScale().z;
        j = finish->FinishJumpLineCollider()->GetBounds().min().z;
    }
    // The race road is set through static calls and outlives the fixture, so it is cleared here,
    // before the base harness goes, and no later test meets this course's segments.
    ~RaceCourse() { GameUtility::SetRaceRoad(nullptr, nullptr); }

    // A car held still at a race-road fraction (may lie outside 0..1).
    CarEntity* CarAt(float raceFraction) {
        // Each car stands 40 further along x than the one before (0, 40, 80), so cars at the same
        // fraction do not overlap.
        cars.push_back(
            std::make_unique<course_test::TestCar>(platform::Vector3(40.0f * cars.size(), 50.0f, Z(raceFraction))));
        cars.back()->body->SetIsKinematic(true);
        return cars.back()->entity;
    }
    // Linear from s to f without clamping: with s 10 and f 110, 0.25 gives 35 and 1.2 gives 130.
    float Z(float raceFraction) const { return s + raceFraction * (f - s); }
    void Finish(CarEntity* car) {
        Framework::EventComponent()->Fire(nullptr, OnCarReachFinishLineEventArgs::Create(car));
        // A frame runs after the event, so callers can read its effect on the ranks at once.
        engine.RunFrame();
    }

    StartRoadSegmentEntity* start = nullptr;
    FinishRoadSegmentEntity* finish = nullptr;
    float s = 0, f = 0, j = 0;
    std::vector<std::unique_ptr<course_test::TestCar>> cars;
};

TEST(CarsRaceProgressTest, MeasuresFromTheStartLineToTheFinishLineAndOnToTheJumpLine) {
    RaceCourse course;
    // The marks must rise in this order, or the cases below would not lie on the stretches they
    // are meant for.
    ASSERT_LT(course.s, course.f);
    ASSERT_LT(course.f, course.j);
    CarEntity* car = course.CarAt(0.0f);
    struct Case {
        float z;
        float race;
        float finish;
    };
    // Both measures are clamped to 0..1 and never grow together: finish progress stays 0 up to f,
    // and race progress stays 1 beyond it. Halfway from f to j gives 1 and 0.5.
    const Case cases[] = {
        {course.s - 5.0f, 0.0f, 0.0f},
        {course.s, 0.0f, 0.0f},
        {course.Z(0.5f), 0.5f, 0.0f},
        {course.f, 1.0f, 0.0f},
        {(course.f + course.j) * 0.5f, 1.0f, 0.5f},
        {course.j, 1.0f, 1.0f},
        {course.j + 20.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        platform::Vector3 p = car->transform()->Position();
        p.z = c.z;
        car->transform()->SetPosition(p);
        // -1 is outside the valid range, so an output that is not written shows up.
        float race = -1, finish = -1;
        GameUtility::GetCarRaceProgress(car, race, finish);
        EXPECT_NEAR(race, c.race, 1e-4f) << "z " << c.z;
        EXPECT_NEAR(finish, c.finish, 1e-4f) << "z " << c.z;
    }
    float race = -1, finish = -1;
    // A null car throws, yet both outputs have already gone from -1 to 0.
    EXPECT_THROW(GameUtility::GetCarRaceProgress(nullptr, race, finish), std::runtime_error);
    EXPECT_EQ(race, 0.0f);
    EXPECT_EQ(finish, 0.0f);
}

TEST(CarsRaceProgressTest, RanksFinishedCarsInFinishingOrderThenTheOthersByProgress) {
    RaceCourse course;
    CarEntity* player = course.CarAt(0.6f);
    CarEntity* ahead = course.CarAt(0.7f);
    CarEntity* behind = course.CarAt(0.4f);
    CarEntity* level = course.CarAt(0.6f);
    auto progress = SystemBase::Create<CarsRaceProgressSystem>(player, std::vector<CarEntity*>{ahead, behind, level});
    // The registry has to admit the new system before it can measure, so the ranks are read after
    // a second frame.
    course.engine.RunFrame();
    course.engine.RunFrame();

    // Equal progress ranks equal: the tie keeps its order, frame after frame.
    using Cars = std::vector<CarEntity*>;
    EXPECT_EQ(progress->GetCarsInRank(), (Cars{ahead, player, level, behind}));
    course.engine.RunFrame();
    EXPECT_EQ(progress->GetCarsInRank(), (Cars{ahead, player, level, behind}));
    float race = 0, finish = 0;
    progress->GetPlayerProgress(race, finish);
    EXPECT_NEAR(race, 0.6f, 1e-4f);
    EXPECT_NEAR(progress->GetMaxAiProgressInRace(), 0.7f, 1e-4f);

    // A car that finishes leads, however far the others are in z afterwards.
    course.Finish(behind);
    EXPECT_EQ(progress->GetCarsInRank(), (Cars{behind, ahead, player, level}));
    platform::Vector3 p = player->transform()->Position();
    // Being past the jump line does not count as finishing. Without a report the player overtakes
    // the unfinished cars but stays behind the finished one.
    p.z = course.j + 10.0f;
    player->transform()->SetPosition(p);
    course.engine.RunFrame();
    EXPECT_EQ(progress->GetCarsInRank(), (Cars{behind, player, ahead, level}));
    course.Finish(player);
    course.Finish(behind);  // a repeated report does not move a finished car
    course.Finish(nullptr);
    EXPECT_EQ(progress->GetCarsInRank(), (Cars{behind, player, ahead, level}));
    // Entries stand in rank order. Final ranks count from 1 in the order of the reports, and -1
    // marks a car that has not finished.
    const auto& ranks = progress->CarRankList();
    EXPECT_EQ(ranks[0]->finalRank, 1);
    EXPECT_EQ(ranks[1]->finalRank, 2);
    EXPECT_EQ(ranks[2]->finalRank, -1);

    // The lists handed in are refilled, not appended to.
    std::vector<float> races{9.0f}, finishes;
    progress->GetAiProgress(races, finishes);
    progress->GetAiProgress(races, finishes);
    ASSERT_EQ(races.size(), 3u);
    ASSERT_EQ(finishes.size(), 3u);
    // Values come in the order the AI cars were handed in, not by rank: the car at 0.4 leads the
    // ranks but stays at index 1.
    EXPECT_NEAR(races[0], 0.7f, 1e-4f);
    EXPECT_NEAR(races[1], 0.4f, 1e-4f);

    // The test's own pointer keeps the system alive after removal, so its rank list can still be
    // read below.
    progress->RemoveSelf();
    course.engine.RunFrame();
    // Removed, it no longer hears the finish line.
    course.Finish(ahead);
    EXPECT_EQ(ranks[2]->finalRank, -1);
}

TEST(CarsRaceProgressTest, WithoutAiOrPlayerCarNothingIsMeasured) {
    RaceCourse course;
    CarEntity* player = course.CarAt(0.5f);
    auto progress = SystemBase::Create<CarsRaceProgressSystem>(player, std::vector<CarEntity*>{});
    course.engine.RunFrame();
    course.engine.RunFrame();
    // With no AI cars the maximum falls back to 0.
    EXPECT_EQ(progress->GetMaxAiProgressInRace(), 0.0f);
    float race = 0, finish = 0;
    progress->GetPlayerProgress(race, finish);
    EXPECT_NEAR(race, 0.5f, 1e-4f);

    // The record keeps its measures when its car goes; a changed car is measured from then on.
    platform::Object::DestroyImmediate(course.cars[0]->go);
    course.engine.RunFrame();
    progress->GetPlayerProgress(race, finish);
    EXPECT_NEAR(race, 0.5f, 1e-4f);
    progress->OnPlayerCarChanged(course.CarAt(0.25f));
    course.engine.RunFrame();
    progress->GetPlayerProgress(race, finish);
    EXPECT_NEAR(race, 0.25f, 1e-4f);
    progress->RemoveSelf();
    course.engine.RunFrame();
}

// A level's course from the road system: cars on either road of a finale measure against the right road.
TEST(CarsRaceProgressTest, MeasuresOnTheCourseTheRoadSystemBuilt) {
    // One ordinary level and one finale, as every fifth level is a finale.
    for (int level : {2, 5}) {
        course_test::CourseHarness h;
        h.data->JumpToRaceLevel(level);
        auto road = SystemBase::Create<RaceRoadSystem>();
        platform::Task<> loading = road->LoadLevelRoads(nullptr);
        // Loading spreads over frames, so the engine is stepped until the task completes, at most
        // ten times.
        for (int i = 0; i < 10 && !loading.IsCompleted(); ++i)
            h.engine.RunFrame();
        ASSERT_TRUE(loading.IsCompleted()) << level;
        loading.GetResult();
        h.engine.RunFrame();  // the registry admits the new system
        StartRoadSegmentEntity* right = nullptr;
        StartRoadSegmentEntity* left = nullptr;
        road->GetStartRoadSegment(right, left);
        ASSERT_EQ(RaceRoadSystem::Get(), road.get());
        ASSERT_EQ(GameUtility::GetStartRoadSegment(), right);
        FinishRoadSegmentEntity* finish = GameUtility::GetFinishRoadSegment(0);
        ASSERT_NE(finish, nullptr);
        const float s = right->RightStartPoint()->Position().z;
        const float f =
            finish->FinishLineAreaHandler()->Position().z - 0.5f * finish->FinishLineAreaHandler()->LossyScale().z;
        ASSERT_LT(s, f);

        // Well off to the side at x -30, a quarter of the way along: in both levels the expected
        // 0.25 is taken between the right road's lines.
        course_test::TestCar car(platform::Vector3(-30.0f, 50.0f, s + 0.25f * (f - s)));
        float race = -1, finishRoad = -1;
        GameUtility::GetCarRaceProgress(car.entity, race, finishRoad);
        EXPECT_NEAR(race, 0.25f, 1e-3f) << level;
        EXPECT_EQ(finishRoad, 0.0f) << level;
        road->RemoveSelf();
        // Frames for the removal to take effect before this level's harness is torn down and the
        // next one builds its own road system.
        h.engine.RunFrame();
        h.engine.RunFrame();
    }
}

}  // namespace
