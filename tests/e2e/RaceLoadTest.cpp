/*
 * Boots saves at levels 1, 2 and 5 and checks what stands in the world once a level has loaded:
 * roads, cars, camera, open forms and hint systems. Each test prepares its data directory first,
 * builds a GameSession on it and runs frames until LevelReady holds; only then are the race
 * systems' Get() results used. ExpectLevel2WithOneNamedOpponent holds the common picture of level
 * 2, which must be the same after a plain load, after a collected daily reward and after twenty
 * reloads. The last test swaps the player's car in a loaded level and looks for the new one
 * wherever the old one was held.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/CarNameBillboardLoader.h"
#include "game/car/CarPartHandler.h"
#include "game/car/audio/CarEngineAudioPlayer.h"
#include "game/car/audio/CarGroundedAudioPlayer.h"
#include "game/car/audio/CarJumpAudioPlayer.h"
#include "game/car/driving/CarBrakeAtStart.h"
#include "game/car/effects/CarSpeedLineFxHandler.h"
#include "game/car/input/CarAiInput.h"
#include "game/car/input/CarInputBase.h"
#include "game/car/input/CarPlayerInput.h"
#include "game/car/wheels/CarSuspensionAnimation.h"
#include "game/car/wheels/CarWheelLoader.h"
#include "game/car/wheels/CarWheelSizeControl.h"
#include "game/core/Framework.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/forms/CustomUIComponent.h"
#include "game/course/cameras/CameraManager.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/data/tables/AiNameTable.h"
#include "game/data/tables/CarTable.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/RaceMainSystem.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/RaceSceneSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/LoadingForm.h"
#include "game/ui/forms/RaceForm.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/forms/VipRewardForm.h"
#include "game/ui/tutorial/FirstLevelHintSystem.h"
#include "game/ui/tutorial/PurchaseNewCarOrNewPartGuideSystem.h"
#include "game/ui/tutorial/SecondLevelHintSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/graphics/Image.h"
#include "support/GameSession.h"

using namespace game;
using test_support::GameSession;

namespace {

constexpr int kLoadFrames = 3600;

// Turns the object references into raw pointers, so that a road's cars can be compared with a
// plain list, order included.
std::vector<CarEntity*> Plain(const std::vector<platform::ObjectRef<CarEntity>>& cars) {
    return {cars.begin(), cars.end()};
}

bool LevelReady() {
    return RaceStartHandleSystem::Get() != nullptr;
}

bool Open(int formType) {
    return UIUtility::IsFormOpened(formType);
}

// Height is left out, so a car that stands above or below its start point still matches it.
float HorizontalDistance(const platform::Vector3& a, const platform::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The ASSERTs leave only this helper; the calling test records the failure and carries on.
void ExpectOnStartPoint(const CarEntity* car, const platform::Transform* point) {
    ASSERT_NE(car, nullptr);
    ASSERT_NE(point, nullptr);
    EXPECT_LT(HorizontalDistance(car->transform()->Position(), point->Position()), 0.5f) << car->gameObject()->Name();
}

// The call fills both segments through its reference parameters, and the left one is dropped here.
StartRoadSegmentEntity* RightStart() {
    StartRoadSegmentEntity* right = nullptr;
    StartRoadSegmentEntity* left = nullptr;
    RaceRoadSystem::Get()->GetStartRoadSegment(right, left);
    return right;
}

// The reward time decides which way level 2 loads: an hour before kEpoch means the reward is
// already collected, and 0 means it is due and its form comes first.
PersistenceData Level2Save(double lastVipReward) {
    PersistenceData data;
    data.level = 2;
    data.lastVipRewardCollectUnixTime = lastVipReward;
    return data;
}

void ExpectLevel2WithOneNamedOpponent() {
    RaceCarSystem* cars = RaceCarSystem::Get();
    ASSERT_NE(cars, nullptr);
    ASSERT_EQ(cars->AllAiCars().size(), 1u);
    CarEntity* ai = cars->AllAiCars()[0];
    EXPECT_FALSE(ai->IsPlayer());
    // The player's car has the right start point of this same segment, so the single opponent
    // stands beside it on the left one.
    ExpectOnStartPoint(ai, RightStart()->LeftStartPoint());
    std::set<std::string> names;
    // Which name the opponent gets is not fixed, so it only has to be one of the table's.
    for (const auto& row : Table::AiNameTable::valueList)
        names.insert(row->Name);
    EXPECT_TRUE(names.count(ai->gameObject()->Name())) << ai->gameObject()->Name();
    // What each car waits at the start with: sounds, speed lines and the finger's input on the player's car only.
    CarEntity* player = cars->PlayerCarEntity();
    // Both input classes are found under the id of CarInputBase, so this loop shows that each car
    // has some input. Which kind it is comes out in the casts further down.
    for (int id : {CarBrakeAtStart::UniqueId(), CarWheelSizeControl::UniqueId(), CarSuspensionAnimation::UniqueId(),
                   CarWheelLoader::UniqueId(), CarPartHandler::UniqueId(), CarInputBase::UniqueId()}) {
        EXPECT_NE(player->GetComponent(id), nullptr) << id;
        EXPECT_NE(ai->GetComponent(id), nullptr) << id;
    }
    for (int id : {CarEngineAudioPlayer::UniqueId(), CarGroundedAudioPlayer::UniqueId(), CarJumpAudioPlayer::UniqueId(),
                   CarSpeedLineFxHandler::UniqueId()}) {
        EXPECT_NE(player->GetComponent(id), nullptr) << id;
        EXPECT_EQ(ai->GetComponent(id), nullptr) << id;
    }
    // The cast tells the finger's input from the computer's. A missing component would cast to
    // null and fail here too.
    EXPECT_NE(dynamic_cast<CarPlayerInput*>(player->GetComponent(CarInputBase::UniqueId())), nullptr);
    EXPECT_NE(dynamic_cast<CarAiInput*>(ai->GetComponent(CarInputBase::UniqueId())), nullptr);
    EXPECT_NE(ai->GetComponent(CarNameBillboardLoader::UniqueId()), nullptr);
    EXPECT_EQ(player->GetComponent(CarNameBillboardLoader::UniqueId()), nullptr);
    // The order is part of the check: the player's car comes first on its road and the opponent
    // after it.
    EXPECT_EQ(Plain(RaceMainSystem::Get()->RightRoadCars()), (std::vector<CarEntity*>{cars->PlayerCarEntity(), ai}));
    EXPECT_TRUE(RaceMainSystem::Get()->LeftRoadCars().empty());
    EXPECT_NE(SecondLevelHintSystem::Get(), nullptr);
    // The first-purchase guide is made on every level from 2 on and leaves at once off its own level.
    EXPECT_EQ(PurchaseNewCarOrNewPartGuideSystem::Get(), nullptr);
    EXPECT_TRUE(Open(CoinForm::UniqueId()));
    EXPECT_TRUE(Open(RaceReadyForm::UniqueId()));
    EXPECT_TRUE(Open(ControlForm::UniqueId()));
}

}  // namespace

TEST(RaceLoadTest, Level1LoadsItsCourseAndThePlayerCarBehindTheLoadingBarAndWaitsForTheFirstTouch) {
    GameSession session(test_support::FreshDataDir("race-load-1"));
    // Starts below any real reading, so a first value of 0 does not count as a step back. Readings
    // of 0, 40, 40, 100 leave the flag false, while 40 followed by 30 sets it for good.
    int lastProgress = -1;
    bool progressWentBack = false;
    auto ready = [&] {
        // The form is there for only part of the load. When it is gone the last value seen stays,
        // so the 100 expected below is what the bar showed before it closed.
        if (auto* loading = UIUtility::GetForm<LoadingForm>(LoadingForm::UniqueId())) {
            progressWentBack |= loading->CurrentProgress() < lastProgress;
            lastProgress = loading->CurrentProgress();
        }
        return LevelReady();
    };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), ready, kLoadFrames));
    EXPECT_EQ(lastProgress, 100);
    EXPECT_FALSE(progressWentBack);

    ASSERT_NE(RaceSceneSystem::Get(), nullptr);
    EXPECT_EQ(RaceSceneSystem::Get()->CurrentLoadedSceneName(), "Game_Day");
    ASSERT_NE(CameraManager::Current(), nullptr);
    // A mask of 0 selects no layer at all, and the camera would draw nothing.
    EXPECT_NE(CameraManager::Current()->Camera()->cullingMask, 0) << "rendering must be back on";

    RaceRoadSystem* road = RaceRoadSystem::Get();
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->StartRoad(), nullptr);
    ASSERT_NE(road->FinishRoad(), nullptr);
    // All road entities include the main roads, so a larger count means that something besides
    // them was placed.
    EXPECT_GT(road->AllRoadEntities().size(), road->MainRoads().size()) << "side segments flank the course";

    RaceCarSystem* cars = RaceCarSystem::Get();
    ASSERT_NE(cars, nullptr);
    CarEntity* player = cars->PlayerCarEntity();
    ExpectOnStartPoint(player, RightStart()->RightStartPoint());
    EXPECT_TRUE(player->IsPlayer());
    EXPECT_TRUE(cars->AllAiCars().empty());
    // With no opponent on level 1, the player's car is alone on the right road.
    EXPECT_EQ(Plain(RaceMainSystem::Get()->RightRoadCars()), std::vector<CarEntity*>{player});
    EXPECT_NE(CarsRaceProgressSystem::Get(), nullptr);
    EXPECT_EQ(CameraManager::Current()->CurrentTargetTransform(), player->transform());

    EXPECT_FALSE(Open(LoadingForm::UniqueId()));
    auto* black = UIUtility::GetForm<BlackForm>(BlackForm::UniqueId());
    ASSERT_NE(black, nullptr);
    // The form itself stays open after loading; it is its image that must be switched off.
    EXPECT_FALSE(black->BlackImage()->Enabled()) << "the black mask is lifted";
    EXPECT_TRUE(Open(RaceForm::UniqueId()));
    EXPECT_TRUE(Open(ControlForm::UniqueId()));
    // Level 1 goes straight to the race display. The coin counter and the ready screen belong to
    // the level 2 picture, where both must be open.
    EXPECT_FALSE(Open(CoinForm::UniqueId()));
    EXPECT_FALSE(Open(RaceReadyForm::UniqueId()));
    EXPECT_NE(FirstLevelHintSystem::Get(), nullptr);
    EXPECT_TRUE(RaceMainSystem::IsDailyRewardCheckSkipped());
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceLoadTest, Level2WithTheDailyRewardCollectedLoadsItsOpponentAndTheReadyScreen) {
    auto dir = test_support::FreshDataDir("race-load-2");
    // The save has to be in the directory before the session is built, as the game boots from it.
    test_support::WriteSave(dir, Level2Save(test_support::kEpoch - 3600));
    GameSession session(dir);
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, kLoadFrames));
    EXPECT_FALSE(Open(VipRewardForm::UniqueId()));
    ExpectLevel2WithOneNamedOpponent();
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceLoadTest, Level2WithTheDailyRewardDueWaitsForCollectBeforeTheReadyScreen) {
    auto dir = test_support::FreshDataDir("race-load-2-vip");
    test_support::WriteSave(dir, Level2Save(0));
    GameSession session(dir);
    auto vipOpen = [] { return Open(VipRewardForm::UniqueId()); };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), vipOpen, kLoadFrames));
    // The form is already open here. Two more seconds' worth of frames, at 60 a second, give a
    // start that wrongly ignores the reward time to show up.
    session.Host().RunFrames(120);
    EXPECT_FALSE(LevelReady());
    EXPECT_FALSE(Open(RaceReadyForm::UniqueId())) << "the ready screen waits for the daily reward";

    auto* vip = UIUtility::GetForm<VipRewardForm>(VipRewardForm::UniqueId());
    ASSERT_NE(vip, nullptr);
    // The tap is what lets the load go on; the wait after it has a full frame budget of its own.
    ASSERT_TRUE(test_support::TapButton(vip->CollectButton()));
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, kLoadFrames));
    ExpectLevel2WithOneNamedOpponent();
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

// Reloads the same level again and again and compares totals, so that anything made anew instead
// of taken from a pool shows as growth.
TEST(RaceLoadTest, ReloadsReusePooledEntitiesAndForms) {
    auto dir = test_support::FreshDataDir("race-reload");
    test_support::WriteSave(dir, Level2Save(test_support::kEpoch - 3600));
    GameSession session(dir);
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, kLoadFrames));
    // Live objects, framework entities and form instances are counted together, so that a leak in
    // any of the three makes the tuples differ.
    auto counts = [] {
        return std::make_tuple(platform::World::Current()->LiveObjectCount(),
                               Framework::EntityComponent()->EntityCount(), Framework::UiComponent()->InstanceCount());
    };
    // decltype only takes the lambda's result type; nothing is counted on this line.
    decltype(counts()) afterFirstReload;
    for (int i = 0; i < 20; ++i) {
        // What a lost race does before it asks for a reload: the first touch closes the ready screen and the
        // counters, the evaluation closes the touch pad and ends the level-2 hints.
        RaceStartHandleSystem::Get()->RemoveSelf();
        // The hints may have ended by themselves, so their removal depends on their still being
        // there.
        if (SecondLevelHintSystem* hints = SecondLevelHintSystem::Get()) hints->RemoveSelf();
        UIUtility::CloseForm(RaceReadyForm::UniqueId());
        UIUtility::CloseForm(CoinForm::UniqueId());
        UIUtility::CloseForm(ControlForm::UniqueId());
        // The task is a local of this round and the lambda below refers to it, so it has to
        // outlive the wait.
        platform::Task<> reload = RaceMainSystem::Get()->ReloadCurrentRaceAsync();
        auto reloaded = [&reload] { return reload.IsCompleted(); };
        ASSERT_TRUE(test_support::RunUntil(session.Host(), reloaded, kLoadFrames)) << "reload " << i;
        reload.GetResult();
        // The start system was removed at the top of the round, so its presence now shows that the
        // reload made one again.
        ASSERT_TRUE(LevelReady());
        // The baseline is taken after the first reload, not before it, since that one may still
        // fill the pools. A single object leaked per reload would then show as 19 too many at the
        // end.
        if (i == 0) afterFirstReload = counts();
    }
    EXPECT_EQ(counts(), afterFirstReload);
    ExpectLevel2WithOneNamedOpponent();
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}

TEST(RaceLoadTest, AFinaleSplitsItsThreeOpponentsOverTheTwoRoads) {
    auto dir = test_support::FreshDataDir("race-load-5");
    // Takes the level 2 save for its collected reward and changes only the level.
    PersistenceData data = Level2Save(test_support::kEpoch - 3600);
    data.level = 5;
    test_support::WriteSave(dir, data);
    GameSession session(dir);
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, kLoadFrames));
    RaceCarSystem* cars = RaceCarSystem::Get();
    ASSERT_EQ(cars->AllAiCars().size(), 3u);
    const auto& ai = cars->AllAiCars();
    // The player and the first opponent share the right road, the other two take the left one, and
    // each list keeps its order.
    EXPECT_EQ(Plain(RaceMainSystem::Get()->RightRoadCars()), (std::vector<CarEntity*>{cars->PlayerCarEntity(), ai[0]}));
    EXPECT_EQ(Plain(RaceMainSystem::Get()->LeftRoadCars()), (std::vector<CarEntity*>{ai[1], ai[2]}));
    StartRoadSegmentEntity* right = nullptr;
    StartRoadSegmentEntity* left = nullptr;
    RaceRoadSystem::Get()->GetStartRoadSegment(right, left);
    ASSERT_NE(left, nullptr);
    // The left road fills like the right one: its first car takes the right start point and its
    // second the left.
    ExpectOnStartPoint(ai[1], left->RightStartPoint());
    ExpectOnStartPoint(ai[2], left->LeftStartPoint());
    std::set<std::string> names;
    for (CarEntity* car : ai)
        names.insert(car->gameObject()->Name());
    // The set swallows duplicates, so two opponents with the same name would leave fewer than
    // three entries.
    EXPECT_EQ(names.size(), 3u) << "opponents' names do not repeat";
}

TEST(RaceLoadTest, AChangedCarTakesTheOldCarsPlaceEverywhere) {
    auto dir = test_support::FreshDataDir("race-change-car");
    test_support::WriteSave(dir, Level2Save(test_support::kEpoch - 3600));
    GameSession session(dir);
    ASSERT_TRUE(test_support::RunUntil(session.Host(), LevelReady, kLoadFrames));
    RaceCarSystem* cars = RaceCarSystem::Get();
    CarEntity* old = cars->PlayerCarEntity();
    // Taken while the old car is still in play, so that after the change the entity can be looked
    // up by number and not through the old pointer.
    const int oldId = old->FrameworkEntityId();
    const Table::CarTable::Value* other = nullptr;
    // There is no break, so the last row with a different id wins. With ids 1, 2 and 3, a player
    // in car 1 gets 3 and a player in car 3 gets 2.
    for (const auto& row : Table::CarTable::valueList)
        if (row->Id != old->CarId()) other = row.get();
    ASSERT_NE(other, nullptr);

    platform::Task<> change = cars->PlayerChangeCarAsync(other);
    auto done = [&change] { return change.IsCompleted(); };
    ASSERT_TRUE(test_support::RunUntil(session.Host(), done, 600));
    change.GetResult();
    CarEntity* car = cars->PlayerCarEntity();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CarId(), other->Id);
    // The camera, the progress system and the road's list each hold the player's car on their own,
    // so each is checked for the new one.
    EXPECT_EQ(CameraManager::Current()->CurrentTargetTransform(), car->transform());
    EXPECT_EQ(CarsRaceProgressSystem::Get()->PlayerCarProgressInfo().car.Get(), car);
    // The new car must also take the old one's position in the list, which is the front.
    EXPECT_EQ(RaceMainSystem::Get()->RightRoadCars().front(), car);
    EXPECT_FALSE(Framework::EntityComponent()->HasEntity(oldId)) << "the old car is back in its pool";
    ExpectOnStartPoint(car, RightStart()->RightStartPoint());
}
