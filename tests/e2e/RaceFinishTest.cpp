// The end of a race in the booted game, played by the autoplay finger: the physics its project settings give,
// a car that comes to rest on a score platform soon after the finish line, and the platform it rests on paying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/car/CarEntity.h"
#include "game/core/events/OnCarCollisionEnterEventArgs.h"
#include "game/course/finish/FinishRoadBreakableBoard.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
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
#include "platform/physics/Rigidbody.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/graphics/Text.h"
#include "support/GameSession.h"
#include "support/PlatformUnder.h"

using namespace game;
using namespace race_flow_test;
using test_support::PlatformUnder;

namespace {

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

// A finish piece that breaks loose, with where it belongs in its asset.
struct LoosePiece {
    explicit LoosePiece(platform::Rigidbody* b)
        : body(b),
          parent(b->transform()->Parent()),
          localPosition(b->transform()->LocalPosition()),
          localRotation(b->transform()->LocalRotation()),
          localScale(b->transform()->LocalScale()) {}
    float Height() const { return body->transform()->Position().y; }

    platform::ObjectRef<platform::Rigidbody> body;
    platform::ObjectRef<platform::Transform> parent;
    platform::Vector3 localPosition;
    platform::Quaternion localRotation;
    platform::Vector3 localScale;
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

// The board a car drives through after the finish line and a platform wall a car bursts come loose: the board's
// part in the car's way is knocked aside, the wall's pieces drop past the platform's edge. Once the finish is
// hidden and shown again every piece is back where the asset has it, kinematic and at rest.
TEST(RaceFinishTest, TheFinishPiecesACarBurstsComeLooseAndAreBackInPlaceAtTheNextShow) {
    RaceFlowSession race("finish-loose", SaveAtLevel(6));
    app::AutoplayFinger finger;
    ASSERT_TRUE(race.StartRace());
    std::vector<FinishRoadBreakableBoard*> boards;
    RaceRoadSystem::Get()->FinishRoad()->gameObject()->GetComponentsInChildren<FinishRoadBreakableBoard>(boards);
    ASSERT_EQ(boards.size(), 1u);
    FinishRoadBreakableBoard* board = boards.front();
    std::vector<platform::Rigidbody*> boardBodies;
    board->gameObject()->GetComponentsInChildren<platform::Rigidbody>(boardBodies);
    std::vector<LoosePiece> pieces(boardBodies.begin(), boardBodies.end());
    ASSERT_FALSE(pieces.empty());

    // Through the board: the part straight ahead of the car is pushed on a second later.
    ASSERT_TRUE(race.RunUntil([&] { return finger.Update(), board->IsBreak(); }, 120 * 60));
    const float carX = PlayerCar()->transform()->Position().x;
    LoosePiece* ahead = &*std::min_element(pieces.begin(), pieces.end(), [&](const LoosePiece& a, const LoosePiece& b) {
        return std::fabs(a.body->transform()->Position().x - carX) < std::fabs(b.body->transform()->Position().x - carX);
    });
    const platform::Vector3 struck = ahead->body->transform()->Position();
    for (const LoosePiece& piece : pieces)
        EXPECT_FALSE(piece.body->IsKinematic());
    race.Frames(60);
    EXPECT_GT((ahead->body->transform()->Position() - struck).Magnitude(), 1.0f) << "knocked out of the car's way";

    // The car at rest on a platform, moved sideways until it just reaches into the right wall's box.
    ASSERT_TRUE(race.RunUntil([&] {
        return finger.Update(), UIUtility::IsFormOpened(NormalRaceEvaluationForm::UniqueId());
    }, 60 * 60));
    FinishRoadScorePlatform* landedOn = PlatformUnder(PlayerCar());
    ASSERT_NE(landedOn, nullptr);
    ASSERT_FALSE(landedOn->RightWallBreak());
    std::vector<platform::Collider*> carColliders;
    PlayerCar()->gameObject()->GetComponentsInChildren<platform::Collider>(carColliders);
    float reach = -1e9f;
    for (const platform::Collider* c : carColliders)
        if (c->gameObject()->Layer() == GameLayer::Car) reach = std::max(reach, c->GetBounds().max().x);
    const platform::Transform* volume = landedOn->RightWallVolume();
    const float inside = volume->Position().x - volume->LossyScale().x * 0.5f + 0.2f;
    std::vector<LoosePiece> wall(landedOn->RightWallRigidbodies().begin(), landedOn->RightWallRigidbodies().end());
    std::vector<float> heights;
    for (const LoosePiece& piece : wall)
        heights.push_back(piece.Height());
    platform::Rigidbody* car = PlayerCar()->Rigidbody();
    car->SetPosition(car->Position() + platform::Vector3(inside - reach, 0, 0));
    race.Frames(2);
    EXPECT_TRUE(landedOn->RightWallBreak());
    race.Frames(60);
    for (std::size_t i = 0; i < wall.size(); ++i)
        EXPECT_LT(wall[i].Height(), heights[i] - 1.0f) << "a second after the burst, " << i;
    pieces.insert(pieces.end(), wall.begin(), wall.end());

    // The next level shows the finish piece again.
    ASSERT_TRUE(race.RunUntil([&] { return finger.Update(), LevelReady(); }, 120 * 60));
    ASSERT_TRUE(landedOn->gameObject()->ActiveInHierarchy()) << "the pooled finish piece is shown again";
    for (const LoosePiece& piece : pieces) {
        SCOPED_TRACE(piece.body->gameObject()->Name());
        const platform::Transform* t = piece.body->transform();
        EXPECT_EQ(t->Parent(), piece.parent.Get());
        EXPECT_EQ(t->LocalPosition(), piece.localPosition);
        EXPECT_EQ(t->LocalRotation(), piece.localRotation);
        EXPECT_EQ(t->LocalScale(), piece.localScale);
        EXPECT_TRUE(piece.body->IsKinematic());
        EXPECT_EQ(piece.body->Velocity(), platform::Vector3::zero());
    }
    EXPECT_FALSE(landedOn->RightWallBreak());
    EXPECT_FALSE(board->IsBreak());
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}
