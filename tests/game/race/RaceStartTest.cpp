// From a loaded level to a running race: the first touch, the start wait, the count-down, the time-attack clock
// and the choice of the race's rules.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/detectors/CarJumpCounter.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarBrakeAtStart.h"
#include "game/car/driving/CarEngine.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/utility/EntityUtility.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/RaceFlowSession.h"
#include "game/race/inrace/InFinaleRaceSystem.h"
#include "game/race/inrace/InNormalRaceSystem.h"
#include "game/race/inrace/InTimeAttackRaceSystem.h"
#include "game/race/start/RaceStartCountDownSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/TimeAttackRaceEvaluationForm.h"
#include "game/ui/forms/CountDownForm.h"
#include "platform/framework/ReferencePool.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/graphics/Text.h"

using namespace game;
using namespace race_flow_test;

namespace {

constexpr int kTimeAttackLevel = 8;
constexpr int kStartWaitFrames = 30;  // 0.5 s

TEST(RaceStartTest, OnlyTheFirstTouchStartsTheRace) {
    RaceFlowSession race("race-start-touches", SaveAtLevel(3));
    ASSERT_TRUE(race.RunUntil(LevelReady));
    TouchPad();
    TouchPad();
    race.Frames(10);
    TouchPad();
    ASSERT_TRUE(race.RunUntil(Racing, 600));
    TouchPad();
    race.Frames(60);
    EXPECT_EQ(Reported(ReportEventName::RaceStart).size(), 1u);
    EXPECT_EQ(RaceStartCountDownSystem::Get(), nullptr);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceStartTest, Level1RacesHalfASecondAfterTheTouchWithoutCountDown) {
    RaceFlowSession race("race-start-level-1", SaveAtLevel(1));
    ASSERT_TRUE(race.RunUntil(LevelReady));
    TouchPad();
    int frames = 0;
    bool countDownSeen = false;
    for (; frames < 120 && !Racing(); ++frames) {
        race.Frames(1);
        // Made and removed in one call on level 1: no frame ever sees it, nor its form.
        countDownSeen |=
            RaceStartCountDownSystem::Get() != nullptr || UIUtility::IsFormOpenedOrOpening(CountDownForm::UniqueId());
    }
    ASSERT_TRUE(Racing());
    EXPECT_FALSE(countDownSeen);
    EXPECT_NEAR(frames, kStartWaitFrames, 2);
    ASSERT_NE(InNormalRaceSystem::Get(), nullptr);

    // The race releases the player's car and gives it the driving components and the jump counter.
    CarEntity* car = PlayerCar();
    EXPECT_FALSE(car->ContainComponent(CarBrakeAtStart::UniqueId()));
    EXPECT_TRUE(car->ContainComponent(CarEngine::UniqueId()));
    EXPECT_TRUE(car->ContainComponent(CarJumpCounter::UniqueId()));
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceStartTest, TheTimeAttackClockIsSetAtTheStartWaitAndRunsFromTheRaceStartToItsEnd) {
    RaceFlowSession race("race-start-clock", SaveAtLevel(kTimeAttackLevel));
    ASSERT_TRUE(race.RunUntil(LevelReady));
    const float levelSeconds = Table::LevelTable::GetValueOrThrErr(kTimeAttackLevel).TimeAttackLevelSeconds;
    TimeAttackRaceWatchSystem* clock = TimeAttackRaceWatchSystem::Get();
    ASSERT_NE(clock, nullptr);
    auto keepClock = clock->shared_from_this();  // past its removal at the end
    EXPECT_EQ(clock->RemainedSeconds(), 0.0f);

    TouchPad();
    int frame = 0;
    int setAt = -1;
    for (; frame < 600 && !Racing(); ++frame) {
        race.Frames(1);
        if (setAt < 0 && clock->RemainedSeconds() != 0.0f) setAt = frame;
        // Not during the count-down.
        if (setAt >= 0 && !Racing()) {
            ASSERT_EQ(clock->RemainedSeconds(), levelSeconds) << frame;
        }
    }
    ASSERT_NE(InTimeAttackRaceSystem::Get(), nullptr);
    EXPECT_NEAR(setAt, kStartWaitFrames, 2);
    EXPECT_GT(frame, setAt + 3 * 60 - 5) << "the count-down lies between";

    // Parked short of the line, the car lets the clock run out; the race ends in that frame.
    CarEntity* car = PlayerCar();
    car->RemoveComponent(CarEngine::UniqueId());
    car->AddComponent(std::make_shared<CarBrake>());
    race.Frames(1);
    EXPECT_LT(clock->RemainedSeconds(), levelSeconds) << "running from the race start";
    const int framesLeft = static_cast<int>(clock->RemainedSeconds() * 60.0f);
    ASSERT_TRUE(race.RunUntil([&] { return clock->RemainedSeconds() <= 0.0f; }, framesLeft + 5));
    EXPECT_GT(clock->RemainedSeconds(), -1.0f / 60.0f - 1e-4f) << "one frame past zero at most";
    race.Frames(1);
    EXPECT_EQ(TimeAttackRaceWatchSystem::Get(), nullptr) << "gone with the start of the evaluation";
    auto takeReward = [] {
        auto* form = UIUtility::GetForm<TimeAttackRaceEvaluationForm>(TimeAttackRaceEvaluationForm::UniqueId());
        return form && test_support::TapObject(form->SkipText()->gameObject());
    };
    ASSERT_TRUE(race.RunUntil(takeReward, 600));
    ASSERT_TRUE(race.RunUntil(LevelReady));
    EXPECT_EQ(race.Data().Level(), kTimeAttackLevel + 1) << "a lost time attack moves on too";
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceStartTest, ALevelLoadOverALeftOverClockGivesTheLevelAFreshOne) {
    // A time attack at a finale place ends through the finale, which keeps the clock; the next load must not
    // meet it.
    RaceFlowSession race("race-start-clock-left-over", SaveAtLevel(kTimeAttackLevel));
    ASSERT_TRUE(race.RunUntil(LevelReady));
    TimeAttackRaceWatchSystem* leftOver = TimeAttackRaceWatchSystem::Get();
    auto keep = leftOver->shared_from_this();
    leftOver->CalculateLevelTime();
    TimeAttackRaceWatchSystem::CheckIsTimeAttackLevel();
    race.Frames(2);
    TimeAttackRaceWatchSystem* clock = TimeAttackRaceWatchSystem::Get();
    ASSERT_NE(clock, nullptr);
    EXPECT_NE(clock, leftOver);
    EXPECT_EQ(clock->RemainedSeconds(), 0.0f);
    EXPECT_FALSE(leftOver->Available());
}

TEST(RaceStartTest, ATimeAttackHearsOnlyThePlayerAndOnlyInTime) {
    RaceFlowSession race("race-start-intruder", SaveAtLevel(kTimeAttackLevel));
    ASSERT_TRUE(race.StartRace());
    auto* timeAttack = InTimeAttackRaceSystem::Get();
    ASSERT_NE(timeAttack, nullptr);
    auto keepRace = timeAttack->shared_from_this();       // past the race's end
    PlayerCar()->RemoveComponent(CarEngine::UniqueId());  // never reaches the line itself
    // Any car but the player's: the pooled car entity of the race is the only kind there is, so take a second one.
    CarEntity* intruder = nullptr;
    EntityUtility::ShowEntity("Car/" + Table::CarTable::valueList.front()->AssetName, EntityGroupName::Car,
                              [&](GameEntityLogic* e) { intruder = dynamic_cast<CarEntity*>(e); });
    ASSERT_TRUE(race.RunUntil([&] { return intruder != nullptr; }, 60));
    intruder->gameObject()->SetName("Intruder");

    auto* crossing = OnCarReachFinishLineEventArgs::Create(intruder);
    try {
        timeAttack->OnCarReachFinishLine(nullptr, *crossing);
        ADD_FAILURE() << "no error for a second car";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "计时赛不应该有除了玩家之外的车辆Intruder");
    }
    // Once the clock has run out (and the evaluation has taken it away) no crossing counts.
    auto clockOut = [] {
        const auto* clock = TimeAttackRaceWatchSystem::Get();
        return !clock || clock->RemainedSeconds() <= 0.0f;
    };
    ASSERT_TRUE(race.RunUntil(clockOut, 60 * 60));
    race.Frames(1);
    EXPECT_NO_THROW(timeAttack->OnCarReachFinishLine(nullptr, *crossing));
    EXPECT_FALSE(timeAttack->IsPlayerReachFinishLineInTime());
    platform::ReferencePool::Release(crossing);
    EntityUtility::HideEntity(intruder);
}

struct RaceTypeCase {
    const char* what;
    int savedLevel;
    int levelAtTouch;  // the level the race starts on
    RaceType expected;
};

TEST(RaceStartTest, TheRaceTypeIsTheFinaleBeforeTheTimeAttackBeforeTheNormalRace) {
    for (const RaceTypeCase& c : {
             RaceTypeCase{"normal level", 3, 3, RaceType::Normal},
             RaceTypeCase{"fifth of a loop", 5, 5, RaceType::Finale},
             RaceTypeCase{"time attack", kTimeAttackLevel, kTimeAttackLevel, RaceType::TimeAttack},
             // The clock of a time-attack load, on a finale level.
             RaceTypeCase{"time attack at a finale place", kTimeAttackLevel, 10, RaceType::Finale},
         }) {
        SCOPED_TRACE(c.what);
        RaceFlowSession race(
            std::string("race-type-") + std::to_string(c.savedLevel) + "-" + std::to_string(c.levelAtTouch),
            SaveAtLevel(c.savedLevel));
        ASSERT_TRUE(race.RunUntil(LevelReady));
        if (c.levelAtTouch != c.savedLevel) race.Data().JumpToRaceLevel(c.levelAtTouch);
        TouchPad();
        ASSERT_TRUE(race.RunUntil(Racing, 600));
        EXPECT_EQ(InRaceBaseSystem::Get()->ThisRaceType(), c.expected);
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

}  // namespace
