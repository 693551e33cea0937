#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/core/PlayerPropertyType.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/course/CourseTestSupport.h"
#include "game/course/finish/FinishRoadBreakableBoard.h"
#include "game/course/finish/FinishRoadFinishLineChecker.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/finish/FinishRoadScorePlatformManager.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/ScorePlatformColliderOwner.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/GameUtility.h"
#include "game/startup/BuildPaths.h"
#include "platform/engine/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"

using namespace game;
using course_test::CourseHarness;
using course_test::TestCar;

namespace {

// Counts finish-line reports as the framework delivers them.
struct FinishReports {
    // A list and not a set, so a car reported twice counts twice: the drive test compares its size
    // with the checker's set and would see 2 against 1.
    std::vector<CarEntity*> cars;
    void On(void*, const platform::GameEventArgs& e) {
        if (const auto* reach = OnCarReachFinishLineEventArgs::From(e)) cars.push_back(reach->Car());
    }
    void Subscribe(bool on) {
        // The handler is built anew on each call from the same method and this object, so
        // Unsubscribe must match it by value. It holds this object's address: keep the object in
        // place while subscribed.
        auto handler = platform::EventHandler::Bind<&FinishReports::On>(this);
        if (on)
            Framework::EventComponent()->Subscribe(OnCarReachFinishLineEventArgs::UniqueId(), handler);
        else
            Framework::EventComponent()->Unsubscribe(OnCarReachFinishLineEventArgs::UniqueId(), handler);
    }
};

// Parallel lists, filled in driving order. Main piece i has its right side at sides[2 * i] and its
// left side at sides[2 * i + 1]; its ids are ids[3 * i] for the main piece, then the right and the
// left side.
struct Course {
    std::vector<MainRoadSegmentEntity*> mains;
    std::vector<SideRoadEntity*> sides;
    std::vector<int> ids;
};

class CourseTest : public ::testing::Test {
protected:
    // Shows start, normals and finish with their side pieces and places them as race flow does.
    Course Build(const std::vector<std::string>& mainPaths) {
        Course c;
        for (const std::string& path : mainPaths) {
            int id = 0;
            auto* main = h.Show<MainRoadSegmentEntity>(path, &id);
            EXPECT_NE(main, nullptr) << path;
            // A main piece that fails to show is left out together with its sides, which keeps the
            // three lists in step. Callers see the loss in the size of mains.
            if (!main) continue;
            c.mains.push_back(main);
            c.ids.push_back(id);
            // The side piece shares the number of its main piece: "Finish/91" gives "91", and so
            // "Side/91".
            const std::string sideId = path.substr(path.rfind('/') + 1);
            // The same side template is shown twice, as two entities: the first goes to the right
            // of the main piece, the second to the left.
            for (int s = 0; s < 2; ++s) {
                auto* side = h.Show<SideRoadEntity>("Side/" + sideId, &id);
                EXPECT_NE(side, nullptr) << sideId;
                c.sides.push_back(side);
                c.ids.push_back(id);
            }
        }
        // Order matters here: a piece is attached to the exit of the one before it, which must
        // already stand in its final place, and the sides are attached to a main piece that has
        // been placed.
        for (std::size_t i = 0; i < c.mains.size(); ++i) {
            MainRoadSegmentEntity* main = c.mains[i];
            main->SetBelongedMainRoadIndex(0);
            if (i == 0)
                main->transform()->SetPosition(platform::Vector3());
            else
                GameUtility::AppendRoadSegment(c.mains[i - 1], main);
            GameUtility::AppendRoadSideEntityAtRight(main, c.sides[2 * i]);
            GameUtility::AppendRoadSideEntityAtLeft(main, c.sides[2 * i + 1]);
        }
        // Told in a second pass, once the whole course stands, so no piece is notified while a
        // later one is still unplaced.
        for (auto* m : c.mains)
            m->OnPositionMoved();
        for (auto* s : c.sides)
            s->OnPositionMoved();
        return c;
    }

    CourseHarness h;
};

TEST_F(CourseTest, CarDrivenThroughACourseCrossesTheFinishLineOnceAndLandsOnAPlatform) {
    h.data->JumpToRaceLevel(7);
    h.data->UpgradePlayerProperty(PlayerPropertyType::Bonus);
    // Read after the upgrade, so the bonus part of the expected scores includes it.
    const int bonusLevel = h.data->BonusLevel();

    Course course = Build({"Start/1", "Normal/11", "Normal/12", "Normal/13", "Finish/91"});
    ASSERT_EQ(course.mains.size(), 5u);
    for (std::size_t i = 1; i < course.mains.size(); ++i)
        EXPECT_LT((course.mains[i]->Entrance()->Position() - course.mains[i - 1]->Exit()->Position()).Magnitude(),
                  1e-4f);
    for (std::size_t i = 0; i < course.mains.size(); ++i) {
        EXPECT_LT(
            (course.sides[2 * i]->LeftAnchor()->Position() - course.mains[i]->RightAnchor()->Position()).Magnitude(),
            1e-4f);
        EXPECT_LT((course.sides[2 * i + 1]->RightAnchor()->Position() - course.mains[i]->LeftAnchor()->Position())
                      .Magnitude(),
                  1e-4f);
    }

    auto* finish = dynamic_cast<FinishRoadSegmentEntity*>(course.mains.back());
    ASSERT_NE(finish, nullptr);
    FinishRoadScorePlatformManager* manager = nullptr;
    FinishRoadBreakableBoard* board = nullptr;
    for (RoadElement* e : finish->RoadElements()) {
        if (auto* m = dynamic_cast<FinishRoadScorePlatformManager*>(e)) manager = m;
        if (auto* b = dynamic_cast<FinishRoadBreakableBoard*>(e)) board = b;
    }
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(board, nullptr);

    // Scores: the level's base, a step per place, the bonus of the player's level.
    const auto* setting = Utility::SettingUtility::GameSetting();
    // The place counts from 0: the platform at index 2 is worth the base, two steps and the bonus,
    // while the one at index 0 gets no step.
    const int base = Table::LevelTable::GetValueOrThrErr(7).BaseCoinCountAtFinishRoad;
    for (std::size_t i = 0; i < manager->ScorePlatforms().size(); ++i)
        EXPECT_EQ(manager->ScorePlatforms()[i]->Score(), base +
                                                             static_cast<int>(i) * setting->FinishScoreIncreaseStep() +
                                                             bonusLevel * setting->ScoreIncreaseWithEachBonusLevel());

    auto* start = dynamic_cast<StartRoadSegmentEntity*>(course.mains.front());
    ASSERT_NE(start, nullptr);
    // Lifted 0.6 above the start point so that the body begins over the road and settles onto it.
    TestCar car(start->RightStartPoint()->Position() + platform::Vector3(0, 0.6f, 0));
    FinishReports reports;
    reports.Subscribe(true);

    const float lineZ = finish->FinishLineAreaHandler()->Position().z;
    bool crossed = false;
    double crossedAt = 0;
    const double startTime = platform::Time::ElapsedTime();
    // An upper limit, not the expected length: 3600 frames are a minute at 60 frames a second. The
    // loop normally ends at the break below.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        platform::Vector3 v = car.body->Velocity();
        // Up to the near face of the jump line the car is held at 25 m/s along z with no sideways
        // drift. The vertical speed is kept so that it can still fall and follow the road. Past
        // that face nothing pushes it and it rolls out by itself.
        if (car.go->transform()->Position().z < finish->FinishJumpLineCollider()->GetBounds().min().z)
            car.body->SetVelocity(platform::Vector3(0, v.y, 25.0f));
        h.engine.RunFrame();
        auto* checker =
            dynamic_cast<FinishRoadFinishLineChecker*>(finish->GetComponent(FinishRoadFinishLineChecker::UniqueId()));
        // Looked up and compared every frame, so a late, missing or repeated report fails at the
        // frame where the set and the reports part, not just at the end.
        ASSERT_NE(checker, nullptr);
        // Whatever the physics steps of this frame saw has been delivered by this frame's framework update.
        ASSERT_EQ(checker->ReachedCarSet().size(), reports.cars.size()) << "frame " << frame;
        if (!crossed && !reports.cars.empty()) {
            crossed = true;
            crossedAt = platform::Time::ElapsedTime();
            // The position is the car's origin, which can still be short of the line when the
            // front of the body reaches it; hence the 5 m of slack.
            EXPECT_GT(car.go->transform()->Position().z, lineZ - 5.0f);
        }
        // Eight more seconds give the car time to roll to rest, and give a second report time to
        // show up before the count is checked below.
        if (crossed && platform::Time::ElapsedTime() - crossedAt > 8.0) break;
    }
    ASSERT_TRUE(crossed) << "the car stopped at z " << car.go->transform()->Position().z;
    // 340 m at 25 m/s take 13.6 s, so 10 s leaves room but still catches a report made far too
    // early.
    EXPECT_GT(crossedAt - startTime, 10.0) << "a course of 340 m at 25 m/s";
    ASSERT_EQ(reports.cars.size(), 1u);
    EXPECT_EQ(reports.cars[0], car.entity);
    EXPECT_TRUE(finish->FinishLineFx()->isPlaying());
    EXPECT_TRUE(board->IsBreak());

    // At rest past the jump line, on a score platform: a cast down finds its owner.
    platform::RaycastHit hit;
    // The mask takes layer 10 alone. The car itself is on layer 8, so the ray, which starts 5 m
    // above it, passes through the car and hits what lies beneath.
    ASSERT_TRUE(platform::Physics::Raycast(car.go->transform()->Position() + platform::Vector3(0, 5, 0),
                                           platform::Vector3(0, -1, 0), hit, 20.0f, 1 << 10));
    auto* owner = hit.collider->GetComponent<ScorePlatformColliderOwner>();
    ASSERT_NE(owner, nullptr) << "rests at z " << car.go->transform()->Position().z;
    EXPECT_TRUE(hit.collider->CompareTag("ScorePlatform"));
    EXPECT_GT(owner->Owner()->Score(), 0);

    // The next show of the pooled finish piece looks new and reports afresh.
    reports.Subscribe(false);
    // The car goes first, so it cannot be reported again when the finish piece is shown once more.
    platform::Object::DestroyImmediate(car.go);
    // The last three ids belong to the finish: the main piece, then its two sides. With 5 pieces
    // there are 15 ids, and this takes index 12.
    EntityUtility::HideEntity(course.ids[course.ids.size() - 3]);
    h.engine.RunFrame();
    auto* again = h.Show<FinishRoadSegmentEntity>("Finish/91");
    // The pool must hand back the same object. This is also what lets the checks below go on using
    // board and finish.
    ASSERT_EQ(again, finish);
    EXPECT_FALSE(board->IsBreak());
    EXPECT_FALSE(finish->FinishLineFx()->isPlaying());
    h.engine.RunFrame();
    auto* checker =
        dynamic_cast<FinishRoadFinishLineChecker*>(finish->GetComponent(FinishRoadFinishLineChecker::UniqueId()));
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->ReachedCarSet().empty());
}

// Every template that the level table and the finish settings name, and every file in the road folders.
TEST_F(CourseTest, EverySegmentTemplateLoadsShowsPlacesAndHides) {
    // Paths relative to the road folder without their extension, the form Show takes:
    // Normal/11.prefab becomes "Normal/11".
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(game::SourceAssetsDir()) / "Game/Entity/Road")) {
        if (entry.path().extension() != ".prefab") continue;
        auto rel =
            std::filesystem::relative(entry.path(), std::filesystem::path(game::SourceAssetsDir()) / "Game/Entity/Road");
        // Not a road piece: the finale finish shows it (EndingFinishesTest).
        if (rel.replace_extension().generic_string() == "Finish/ChampionPlatform") continue;
        paths.insert(rel.replace_extension().generic_string());
    }
    std::set<int> ids;
    for (const auto& level : Table::LevelTable::valueList) {
        ids.insert(level->StartRoadId);
        ids.insert(level->RoadIdsList.begin(), level->RoadIdsList.end());
    }
    const auto* setting = Utility::SettingUtility::GameSetting();
    std::set<int> finishIds{setting->NormalLevelFinishRoadId(), setting->FinaleLevelFinishRoadId(),
                            setting->TimeAttackLevelFinishRoadId()};
    // The set drops duplicates, so a size of 3 proves that no two settings name the same finish.
    EXPECT_EQ(finishIds.size(), 3u) << "three different finishes";
    for (int id : ids) {
        // The first level's start road counts as the one start piece; any other id is looked for
        // under "Normal/". The body runs only when a level has supplied an id, so element 0
        // exists.
        const std::string kind = id == Table::LevelTable::valueList[0]->StartRoadId ? "Start/" : "Normal/";
        EXPECT_TRUE(paths.count(kind + std::to_string(id))) << kind << id;
        EXPECT_TRUE(paths.count("Side/" + std::to_string(id))) << "Side/" << id;
    }
    for (int id : finishIds) {
        EXPECT_TRUE(paths.count("Finish/" + std::to_string(id))) << "Finish/" << id;
        EXPECT_TRUE(paths.count("Side/" + std::to_string(id))) << "Side/" << id;
    }

    // Declared outside the loop because side pieces are given its address, and it outlives the
    // frames run below.
    const std::vector<int> hide{0, 2};
    std::vector<int> shownIds;
    float z = 0.0f;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        int id = 0;
        auto* piece = h.Show(path, &id);
        ASSERT_NE(piece, nullptr);
        shownIds.push_back(id);
        // Piece k stands at z = 400 * k, so all of them can be shown at once, spread out along z.
        piece->transform()->SetPosition(platform::Vector3(0, 0, z));
        z += 400.0f;
        if (auto* main = dynamic_cast<MainRoadSegmentEntity*>(piece)) {
            ASSERT_NE(main->Entrance(), nullptr);
            ASSERT_NE(main->Exit(), nullptr);
            ASSERT_NE(main->LeftAnchor(), nullptr);
            ASSERT_NE(main->RightAnchor(), nullptr);
            EXPECT_GT(main->Exit()->Position().z - main->Entrance()->Position().z, 30.0f);
            EXPECT_FALSE(main->AIBehaviourPoints().empty());
        }
        if (auto* start = dynamic_cast<StartRoadSegmentEntity*>(piece)) {
            ASSERT_NE(start->RightStartPoint(), nullptr);
            ASSERT_NE(start->LeftStartPoint(), nullptr);
            EXPECT_GT(start->RightStartPoint()->Position().x, start->LeftStartPoint()->Position().x);
        }
        if (auto* finish = dynamic_cast<FinishRoadSegmentEntity*>(piece)) {
            ASSERT_NE(finish->FinishLineAreaHandler(), nullptr);
            ASSERT_NE(finish->FinishJumpLineCollider(), nullptr);
            EXPECT_EQ(finish->FinishJumpLineCollider()->gameObject()->Layer(), 12);
            // The drive test pushes its car only up to the jump line, so the finish line must come
            // first for the car to cross it under power.
            EXPECT_LT(finish->FinishLineAreaHandler()->Position().z,
                      finish->FinishJumpLineCollider()->GetBounds().min().z);
            for (const auto& config : finish->CameraConfigs()) {
                EXPECT_EQ(config.TriggerCollider()->gameObject()->Layer(), 15);
                EXPECT_TRUE(config.TriggerCollider()->IsTrigger());
            }
        }
        if (auto* side = dynamic_cast<SideRoadEntity*>(piece)) {
            ASSERT_NE(side->LeftAnchor(), nullptr);
            ASSERT_NE(side->RightAnchor(), nullptr);
            side->EnableHideGameObjectAssemble(&hide);
        }
        piece->OnPositionMoved();
    }
    for (int i = 0; i < 30; ++i)
        h.engine.RunFrame();
    for (int id : shownIds)
        EntityUtility::HideEntity(id);
    // The hides get a frame to complete before the count. Zero also means that no piece left an
    // entity of its own behind.
    h.engine.RunFrame();
    EXPECT_EQ(h.entities->EntityCount(), 0);
}

// Past the jump line the ground is score platforms end to end, up to the end wall: a car cannot come to rest
// anywhere else.
TEST_F(CourseTest, ScorePlatformsCoverTheRoadFromTheJumpLineToTheEnd) {
    for (const char* path : {"Finish/91", "Finish/92"}) {
        SCOPED_TRACE(path);
        auto* finish = h.Show<FinishRoadSegmentEntity>(path);
        ASSERT_NE(finish, nullptr);
        h.engine.RunFrame();
        const float from = finish->FinishJumpLineCollider()->GetBounds().min().z;
        const float to = finish->Exit()->Position().z - 1.0f;
        // Samples every half metre, ending 1 m short of the exit. From 100 to an exit at 131, z
        // runs from 100.25 to 129.75: 60 rows of three rays.
        for (float z = from + 0.25f; z < to; z += 0.5f)
            for (float x : {-4.5f, 0.0f, 4.5f}) {
                platform::RaycastHit hit;
                // Each ray covers heights from 20 down to -20. A hole stops the test at once,
                // while a hit on something other than a score platform is noted and the scan goes
                // on.
                ASSERT_TRUE(platform::Physics::Raycast(platform::Vector3(x, 20, z), platform::Vector3(0, -1, 0), hit,
                                                       40.0f, 1 << 10))
                    << "x " << x << " z " << z;
                EXPECT_NE(hit.collider->GetComponent<ScorePlatformColliderOwner>(), nullptr) << "x " << x << " z " << z;
            }
    }
}

}  // namespace
