// The headless run's watchdog: only getting nearer the finish line is race progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/autoplay/RaceLog.h"
#include "game/car/driving/CarBrake.h"
#include "game/car/driving/CarEngine.h"
#include "game/car/CarEntity.h"
#include "game/car/input/CarInputBase.h"
#include "game/race/RaceFlowSession.h"
#include "platform/physics/Rigidbody.h"

using namespace game;
using namespace race_flow_test;

namespace {

constexpr double kStallSeconds = 30.0;

// The player's car in a race nobody else drives: it rolls back and forth over the same stretch of road, or creeps
// towards the finish.
TEST(RaceLogTest, ACarThatRollsBackAndForthEndsTheRunAndOneThatCreepsOnDoesNot) {
    struct Case {
        const char* what;
        bool creeps;
    };
    for (const Case& c : {Case{"rolls back and forth", false}, Case{"creeps on", true}}) {
        SCOPED_TRACE(c.what);
        RaceFlowSession race(std::string("race-log-") + (c.creeps ? "creeps" : "rocks"), SaveAtLevel(3));
        app::RaceLog log(kStallSeconds);
        ASSERT_TRUE(race.StartRace());
        for (CarEntity* ai : RaceCarSystem::Get()->AllAiCars()) {
            ai->RemoveComponent(CarInputBase::UniqueId());
            ai->RemoveComponent(CarEngine::UniqueId());
            ai->AddComponent(std::make_shared<CarBrake>());
        }
        CarEntity* player = PlayerCar();
        player->RemoveComponent(CarEngine::UniqueId());

        int frames = 0;
        auto drive = [&] {
            ++frames;
            platform::Vector3 v = player->Rigidbody()->Velocity();
            // Four seconds forwards at 8 m/s, four back; or a steady 2 m/s.
            v.z = c.creeps ? 2.0f : ((frames / 240) % 2 == 0 ? 8.0f : -8.0f);
            player->Rigidbody()->SetVelocity(v);
            log.Update();
            return log.Stalled();
        };
        const bool stalled = race.RunUntil(drive, static_cast<int>((kStallSeconds + 10.0) * 60.0));
        EXPECT_EQ(stalled, !c.creeps);
        if (stalled) {
            // The best came within the first swing forwards.
            EXPECT_GE(frames, static_cast<int>(kStallSeconds * 60.0));
            EXPECT_LE(frames, static_cast<int>((kStallSeconds + 5.0) * 60.0));
            EXPECT_NE(log.StallReason().find("no race progress for 30 s of game time"), std::string::npos)
                << log.StallReason();
            EXPECT_NE(log.StallReason().find("level 3"), std::string::npos) << log.StallReason();
        } else {
            EXPECT_TRUE(log.StallReason().empty()) << log.StallReason();
        }
        EXPECT_TRUE(log.Races().empty()) << "nobody finished";
    }
}

}  // namespace
