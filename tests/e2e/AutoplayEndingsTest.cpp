// The finale and the time attack played headless by the autoplay finger: the winner really comes down on the
// champion platform, the time-attack winner climbs the score blocks, and each race pays what its result form shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/car/CarEntity.h"
#include "game/course/finish/ChampionPlatformEntity.h"
#include "game/course/finish/ChampionPlatformLoader.h"
#include "game/course/finish/CurveRoadBlock.h"
#include "game/course/finish/TimeAttackLevelFinishRoadEntity.h"
#include "game/data/GameDataSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/evaluation/FinaleRaceEvaluationSystem.h"
#include "game/race/evaluation/TimeAttackRaceEvaluationSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/UnobservedErrors.h"
#include "support/GameSession.h"

using namespace game;

namespace {

// 14400 frames, four minutes at 60 frames a second: the limit for one race, from boot to its
// record.
constexpr int kRaceFrames = 60 * 240;

PersistenceData SaveAt(int level) {
    PersistenceData save;
    save.level = level;
    // Collected an hour before the test epoch, unlike a time of 0, which makes the daily reward
    // due and would mix its pay and form into the race.
    save.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;
    save.isAppRateFormShowed = true;
    return save;
}

// The save must be on disk before the game boots, hence a session held by pointer and created in
// the constructor body, after `WriteSave`.
struct EndingSession {
    EndingSession(const std::string& name, int level) : dir(test_support::FreshDataDir(name)) {
        test_support::WriteSave(dir, SaveAt(level));
        session = std::make_unique<test_support::GameSession>(dir, 5);
    }
    // Returns the record in the frame the log yields it, without calling `eachFrame` for that
    // frame, so a watcher must have seen what it needs earlier. The finger moves last, and its
    // input counts from the next frame. No record within the limit gives an empty optional.
    template <class F>
    std::optional<app::RaceRecord> PlayRace(F&& eachFrame) {
        for (int i = 0; i < kRaceFrames; ++i) {
            session->Host().RunFrame();
            std::optional<app::RaceRecord> race = log.Update();
            if (race) return race;
            eachFrame();
            finger.Update();
        }
        return std::nullopt;
    }

    std::filesystem::path dir;
    std::unique_ptr<test_support::GameSession> session;
    app::AutoplayFinger finger{5};
    app::RaceLog log;
};

TEST(AutoplayEndingsTest, TheFinaleWinnerComesDownOnTheChampionPlatformAndIsPaidItsPlace) {
    EndingSession play("autoplay-finale", 5);
    bool landed = false;
    double evaluationStart = -1.0, formOpen = -1.0;
    // Runs from the first frame, when the road, platform or evaluation may not exist yet, so each
    // lookup allows for null. What it sees is latched: the times keep their first value, and -1
    // means not seen.
    auto watch = [&] {
        const RaceRoadSystem* road = RaceRoadSystem::Get();
        FinishRoadSegmentEntity* finish = road ? road->FinishRoad() : nullptr;
        auto* loader = finish ? finish->gameObject()->GetComponentInChildren<ChampionPlatformLoader>() : nullptr;
        if (loader && loader->ChampionPlatform() && loader->ChampionPlatform()->StopMove()) landed = true;
        if (evaluationStart < 0 && FinaleRaceEvaluationSystem::Get()) evaluationStart = platform::Time::ElapsedTime();
        if (formOpen < 0 && UIUtility::IsFormOpened(FinaleRaceEvaluationForm::UniqueId()))
            formOpen = platform::Time::ElapsedTime();
    };
    std::optional<app::RaceRecord> race = play.PlayRace(watch);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->type, "finale");
    ASSERT_EQ(race->result, "win") << "the finger wins the first finale";
    EXPECT_TRUE(landed);
    // Must come before the subtraction: a form never seen would leave -1, and the negative
    // difference would pass the limit below. A missed evaluation start fails there by itself, as a
    // form at 40 s would give 41.
    ASSERT_GE(formOpen, 0.0);
    EXPECT_LT(formOpen - evaluationStart, 8.0) << "the landing, not the wait's time-out, let the result show";
    EXPECT_TRUE(race->diamonds == 500 || race->diamonds == 1000) << race->diamonds;
    EXPECT_EQ(GameDataSystem::Get()->Level(), 6);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(AutoplayEndingsTest, TheTimeAttackWinnerClimbsTheBlocksAndIsPaidTheHighestLit) {
    EndingSession play("autoplay-timeattack", 8);
    int highestLit = -1;
    float highestClimb = 0.0f;
    auto watch = [&] {
        const RaceRoadSystem* road = RaceRoadSystem::Get();
        auto* finish = road ? dynamic_cast<TimeAttackLevelFinishRoadEntity*>(road->FinishRoad()) : nullptr;
        // Overwritten rather than maximised, so the last block reported before the record counts.
        if (finish && finish->HighestActiveRoadBlock()) highestLit = finish->HighestActiveRoadBlock()->Score();
        // Height counts only while the evaluation exists, so a rise in the road during the race
        // cannot pass for the climb.
        if (TimeAttackRaceEvaluationSystem::Get())
            if (const CarEntity* car = GameUtility::GetCurrentPlayerCar())
                highestClimb = std::max(highestClimb, car->transform()->Position().y);
    };
    std::optional<app::RaceRecord> race = play.PlayRace(watch);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->type, "timeattack");
    ASSERT_EQ(race->result, "win");
    // Also guards the remainder below: 0 would divide by zero, and the initial -1 divides
    // everything.
    ASSERT_GE(highestLit, 10);
    // With 30 as the highest score, 90 diamonds pass and 100 leave a remainder of 10.
    EXPECT_EQ(race->diamonds % highestLit, 0) << race->diamonds << " is not " << highestLit << " times a multiplier";
    EXPECT_GT(highestClimb, 1.0f) << "pushed up the curve";
    EXPECT_EQ(GameDataSystem::Get()->Level(), 9);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

}  // namespace
