// How long the shipped courses last: every level of the level table, built from the shipped road pieces, takes 30
// to 60 s at race speed, the top speed at the wheel size every car starts with.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/car/CarDriving.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/course/CourseTestSupport.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/data/settings/CarCommonPropertySetting.h"
#include "game/data/settings/CarSetting.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/RaceRoadSystem.h"
#include "game/startup/BuildPaths.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Physics.h"

using namespace game;

namespace {

constexpr float kShortest = 30.0f;
constexpr float kLongest = 60.0f;

float RaceSpeed(const Setting::CarSetting& car) {
    const float scale = Utility::SettingUtility::CarCommonPropertySetting()->InitialWheelScale();
    return platform::Mathf::Lerp(car.MINScaleWheelBaseMaxSpeed(), car.MAXScaleWheelBaseMaxSpeed(), scale);
}

int FinishRoadId(const Table::LevelTable::Value& level) {
    const Setting::GameSetting* setting = Utility::SettingUtility::GameSetting();
    if (level.TimeAttackLevel) return setting->TimeAttackLevelFinishRoadId();
    if ((level.Id - 1) % 5 == 4) return setting->FinaleLevelFinishRoadId();
    return setting->NormalLevelFinishRoadId();
}

class CourseLengthTest : public ::testing::Test {
protected:
    float Z(const platform::Transform* t, const std::string& what) {
        EXPECT_NE(t, nullptr) << what;
        return t ? t->Position().z : 0.0f;
    }

    // Metres a car drives on one piece: from its start point on the start piece, from the entrance on the others;
    // to the exit, or to the finish line on a finish piece. Pieces are unrotated, so this is their z span.
    float Driven(const std::string& path) {
        auto known = driven.find(path);
        if (known != driven.end()) return known->second;
        float metres = 0.0f;
        if (auto* piece = h.Show<MainRoadSegmentEntity>(path)) {
            const float entrance = Z(piece->Entrance(), path + " entrance");
            const float exit = Z(piece->Exit(), path + " exit");
            if (auto* start = dynamic_cast<StartRoadSegmentEntity*>(piece))
                metres = exit - Z(start->RightStartPoint(), path + " start point");
            else if (auto* finish = dynamic_cast<FinishRoadSegmentEntity*>(piece))
                metres = Z(finish->FinishLineAreaHandler(), path + " finish line") - entrance;
            else
                metres = exit - entrance;
            EXPECT_GT(metres, 0.0f) << path;
        }
        return driven[path] = metres;
    }

    float CourseMetres(const Table::LevelTable::Value& level) {
        float metres = Driven("Start/" + std::to_string(level.StartRoadId));
        for (int id : level.RoadIdsList)
            metres += Driven("Normal/" + std::to_string(id));
        return metres + Driven("Finish/" + std::to_string(FinishRoadId(level)));
    }

    course_test::CourseHarness h;
    std::map<std::string, float> driven;
};

// A finale's second road runs beside the first, piece for piece, so one road's length is the course's.
TEST_F(CourseLengthTest, EveryLevelLastsThirtyToSixtySecondsAtRaceSpeed) {
    const float speed = RaceSpeed(*Utility::SettingUtility::PlayerCarSetting());
    ASSERT_GT(speed, 0.0f);
    EXPECT_FLOAT_EQ(RaceSpeed(*Utility::SettingUtility::AiCarSetting()), speed) << "opponents race at the same pace";
    ASSERT_FALSE(Table::LevelTable::valueList.empty());
    for (const auto& level : Table::LevelTable::valueList) {
        SCOPED_TRACE("level " + std::to_string(level->Id));
        const float seconds = CourseMetres(*level) / speed;
        EXPECT_GE(seconds, kShortest);
        EXPECT_LE(seconds, kLongest);
    }
}

struct FinishReports {
    CarEntity* first = nullptr;
    void On(void*, const platform::GameEventArgs& e) {
        const auto* reach = OnCarReachFinishLineEventArgs::From(e);
        if (reach && !first) first = reach->Car();
    }
};

// The real first car on level 1's real course, left at the wheel size it starts with, as a first-time player
// who never swipes drives it: from the start to the finish line within the same 30 to 60 s.
TEST_F(CourseLengthTest, TheFirstCarDrivesLevelOneToTheFinishLineInThirtyToSixtySeconds) {
    h.entities->AddEntityGroup(EntityGroupName::Car, 10.0f, 5, 60.0f, 0);
    h.entities->AddEntityGroup(EntityGroupName::Wheel, 10.0f, 20, 60.0f, 0);
    ASSERT_EQ(h.data->Level(), 1);

    auto road = SystemBase::Create<RaceRoadSystem>();
    platform::Task<> loading = road->LoadLevelRoads({});
    for (int i = 0; i < 10 && !loading.IsCompleted(); ++i)
        h.engine.RunFrame();
    ASSERT_TRUE(loading.IsCompleted());
    loading.GetResult();
    ASSERT_NE(road->StartRoad(), nullptr);

    const Table::CarTable::Value& carValue = *Table::CarTable::valueList.at(0);
    CarEntity* car = nullptr;
    EntityUtility::ShowEntity("Car/" + carValue.AssetName, EntityGroupName::Car,
                              [&](GameEntityLogic* e) { car = dynamic_cast<CarEntity*>(e); });
    for (int i = 0; i < 5 && !car; ++i)
        h.engine.RunFrame();
    ASSERT_NE(car, nullptr);
    car->SetCarId(carValue.Id);
    car->SetIsPlayer(true);
    const platform::Transform* startPoint = road->StartRoad()->RightStartPoint();
    car->InitPositionAndRotation(startPoint->Position(), startPoint->Rotation());
    car_test::PlaceOnStart(car);
    for (int i = 0; i < 60; ++i)
        h.engine.RunFrame();

    FinishReports reports;
    const auto handler = platform::EventHandler::Bind<&FinishReports::On>(&reports);
    Framework::EventComponent()->Subscribe(OnCarReachFinishLineEventArgs::UniqueId(), handler);
    car_test::StartRace(car);
    int frames = 0;
    for (; frames < 90 * 60 && !reports.first; ++frames)
        h.engine.RunFrame();
    Framework::EventComponent()->Unsubscribe(OnCarReachFinishLineEventArgs::UniqueId(), handler);

    ASSERT_EQ(reports.first, car) << "stopped at z " << car->transform()->Position().z;
    const float seconds = static_cast<float>(frames) / 60.0f;
    EXPECT_GE(seconds, kShortest);
    EXPECT_LE(seconds, kLongest);
    road->RemoveSelf();
    h.engine.RunFrame();
}

}  // namespace
