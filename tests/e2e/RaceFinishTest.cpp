// The end of a race in the booted game, played by the autoplay finger: the physics its project settings give,
// a car that comes to rest on a score platform soon after the finish line, and the platform it rests on paying.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/car/CarEntity.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/road/ScorePlatformColliderOwner.h"
#include "game/core/GameLayer.h"
#include "game/race/RaceFlowSession.h"
#include "game/race/evaluation/NormalRaceEvaluationSystem.h"
#include "game/services/analytics/ReportEventName.h"
#include "game/services/analytics/ReportParameterName.h"
#include "game/ui/UIUtility.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/graphics/Text.h"
#include "support/GameSession.h"

using namespace game;
using namespace race_flow_test;

namespace {

// The score platform a single ray meets straight down from `from`, or null.
FinishRoadScorePlatform* PlatformBelow(const platform::Vector3& from) {
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(from + platform::Vector3(0, 5, 0), platform::Vector3(0, -1, 0), hit, 20.0f,
                                    GameLayerMask::Road))
        return nullptr;
    const auto* owner = hit.collider->GetComponent<ScorePlatformColliderOwner>();
    return owner ? owner->Owner() : nullptr;
}

// The score platform the car rests on, or null; a car standing across two platforms rests on the better-paying
// one (its centre and the corners of its footprint are sampled).
FinishRoadScorePlatform* PlatformUnder(const CarEntity* car) {
    const platform::Vector3 centre = car->transform()->Position();
    FinishRoadScorePlatform* best = PlatformBelow(centre);
    const platform::Transform* box = car->CarDeceleratorDetectorSizeHandler();
    if (!box) return best;
    // The footprint lies level, the box's height along the course.
    const float halfX = box->LocalScale().x * 0.5f, halfZ = box->LocalScale().y * 0.5f;
    for (const float dx : {-halfX, halfX})
        for (const float dz : {-halfZ, halfZ}) {
            FinishRoadScorePlatform* p = PlatformBelow(centre + platform::Vector3(dx, 0, dz));
            if (p && (!best || p->Score() > best->Score())) best = p;
        }
    return best;
}

// Collisions of the player's car with anything on the car layer.
struct CarOnCarCollisions {
    CarOnCarCollisions() {
        Framework::EventComponent()->Subscribe(OnCarCollisionEnterEventArgs::UniqueId(), Handler());
    }
    ~CarOnCarCollisions() {
        Framework::EventComponent()->Unsubscribe(OnCarCollisionEnterEventArgs::UniqueId(), Handler());
    }
    platform::EventHandler Handler() { return platform::EventHandler::Bind<&CarOnCarCollisions::On>(this); }
    void On(void*, const platform::GameEventArgs& e) {
        const auto* hit = OnCarCollisionEnterEventArgs::From(e);
        const platform::Collision* collision = hit ? hit->Collision() : nullptr;
        if (collision && collision->gameObject() && collision->gameObject()->Layer() == GameLayer::Car)
            names.push_back(collision->gameObject()->Name());
    }
    std::vector<std::string> names;
};

}  // namespace

// The shipped matrix ignores car against car: a car body rests on its suspension, not on its own wheel bodies.
TEST(RaceFinishTest, TheBootedGameCollidesLayersAsItsProjectSettingsSay) {
    RaceFlowSession race("finish-layers", SaveAtLevel(3));
    ASSERT_TRUE(race.RunUntil(LevelReady));
    EXPECT_TRUE(platform::Physics::GetIgnoreLayerCollision(GameLayer::Car, GameLayer::Car));
    EXPECT_FALSE(platform::Physics::GetIgnoreLayerCollision(GameLayer::Car, GameLayer::Road));
    EXPECT_EQ(platform::LayerMask::NameToLayer("FinishJumpLine"), GameLayer::FinishJumpLine);

    CarOnCarCollisions collisions;
    ASSERT_TRUE(race.StartRace());
    race.Frames(3 * 60);
    EXPECT_TRUE(collisions.names.empty()) << "the car met " << collisions.names.front();
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// From level 6 on the courses end in the same finish road as before; each won race's result follows its finish
// within seconds, and pays the platform the car came to rest on.
TEST(RaceFinishTest, AWonRaceIsPaidThePlatformTheCarRestsOnWithinTwentySecondsOfItsFinish) {
    RaceFlowSession race("finish-autoplay", SaveAtLevel(6));
    app::AutoplayFinger finger;
    app::RaceLog log;
    int normalWins = 0;
    for (int races = 0; races < 4 && normalWins < 2; ++races) {
        SCOPED_TRACE("race " + std::to_string(races + 1));
        const std::size_t victoriesBefore = Reported(ReportEventName::RaceWinning).size();
        FinishRoadScorePlatform* restingOn = nullptr;
        FinishRoadScorePlatform* lastPlatform = nullptr;
        std::string shownCoins;
        std::optional<app::RaceRecord> record;
        for (int frame = 0; frame < 120 * 60 && !record; ++frame) {
            race.Host().RunFrame();
            record = log.Update();
            if (!restingOn && UIUtility::IsFormOpened(NormalRaceEvaluationForm::UniqueId())) {
                restingOn = PlatformUnder(PlayerCar());
                lastPlatform = ScorePlatforms().back();
                auto* form = UIUtility::GetForm<NormalRaceEvaluationForm>(NormalRaceEvaluationForm::UniqueId());
                shownCoins = form->GainCoinText()->GetText();
            }
            finger.Update();
        }
        ASSERT_TRUE(record) << "no result within two minutes of game time";
        if (record->type != "normal" || record->result != "win") continue;
        ++normalWins;

        const auto victories = Reported(ReportEventName::RaceWinning);
        const auto finishes = Reported(ReportEventName::EvaluationComplete);
        ASSERT_EQ(victories.size(), victoriesBefore + 1);
        ASSERT_FALSE(finishes.empty());
        const std::int64_t gap = finishes.back().frame - victories.back().frame;
        EXPECT_GT(gap, 0);
        EXPECT_LE(gap, 20 * 60) << "frames from the finish line to the result";

        ASSERT_NE(restingOn, nullptr) << "the car is paid while it stands beside the platforms";
        EXPECT_EQ(shownCoins, "+" + std::to_string(restingOn->Score()));
        // The finger takes the plain reward or the lucky wheel's multiple of it.
        const int multiplier =
            std::stoi(Parameter(finishes.back(), ReportParameterName::WinningRaceLuckyWheelCoinMultiplier));
        EXPECT_EQ(record->coins, restingOn->Score() * multiplier);
        EXPECT_NE(restingOn, lastPlatform) << "a braking car does not roll to the end wall";
    }
    EXPECT_EQ(normalWins, 2);
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}
