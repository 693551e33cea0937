// The two special finishes on their own: the finale's champion platform shown below road 0's finish, and the
// time attack's curve of score blocks that light in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CourseTestSupport.h"
#include "game/core/GameLayer.h"
#include "game/core/GameTag.h"
#include "game/core/utility/EntityUtility.h"
#include "game/course/finish/ChampionPlatformEntity.h"
#include "game/course/finish/ChampionPlatformLoader.h"
#include "game/course/finish/CurveRoadBlock.h"
#include "game/course/finish/CurveRoadBlockColliderLink.h"
#include "game/course/finish/TimeAttackLevelFinishRoadEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/text3d/Text3D.h"

using namespace game;
using course_test::CourseHarness;

namespace {

constexpr const char* kFinaleFinish = "Finish/92";
constexpr const char* kTimeAttackFinish = "Finish/93";

// A finish piece placed at `z` on a main road, as road building does it.
FinishRoadSegmentEntity* PlaceFinish(CourseHarness& h, const char* path, int roadIndex, float z, int* id) {
    // Position and road index are both set before OnPositionMoved, so the piece already knows its
    // place and its road when it is told. Returns null when the shown piece is not a finish; the
    // id goes to the caller for hiding.
    auto* finish = h.Show<FinishRoadSegmentEntity>(path, id);
    if (!finish) return nullptr;
    finish->transform()->SetPosition({0.0f, 0.0f, z});
    finish->SetBelongedMainRoadIndex(roadIndex);
    finish->OnPositionMoved();
    return finish;
}

// Both finishes come from the same path and stand at the same z; only the road index differs, so
// it alone decides which one loads a platform.
TEST(EndingFinishesTest, OnlyRoadZerosFinaleFinishShowsTheChampionPlatformBelowItsEntrance) {
    CourseHarness h;
    int rightId = 0, leftId = 0;
    FinishRoadSegmentEntity* right = PlaceFinish(h, kFinaleFinish, 0, 500.0f, &rightId);
    FinishRoadSegmentEntity* left = PlaceFinish(h, kFinaleFinish, 1, 500.0f, &leftId);
    ASSERT_TRUE(right && left);
    auto* rightLoader = right->gameObject()->GetComponentInChildren<ChampionPlatformLoader>();
    auto* leftLoader = left->gameObject()->GetComponentInChildren<ChampionPlatformLoader>();
    ASSERT_TRUE(rightLoader && leftLoader);
    // Checked before any frame has run, so "not loading" here means that no load was begun, not
    // that one has already ended.
    EXPECT_FALSE(leftLoader->IsLoading()) << "the second road's finish shows none";
    h.engine.RunFrames(5);
    ChampionPlatformEntity* platform = rightLoader->ChampionPlatform();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(leftLoader->ChampionPlatform(), nullptr);
    // The offset is negative, so up() * -20 puts the platform 20 below the entrance. The value
    // itself is checked separately, because `expected` is built from the same getter and could not
    // reveal a wrong offset.
    const platform::Vector3 expected =
        right->Entrance()->Position() + platform::Vector3::up() * platform->HeightOffset();
    EXPECT_EQ(platform->transform()->Position(), expected);
    EXPECT_FLOAT_EQ(platform->HeightOffset(), -20.0f);
    h.engine.RunFrames(30);
    EXPECT_EQ(platform->transform()->Position(), expected) << "no car has finished: it stays where it was put";
    EXPECT_FALSE(platform->StopMove());

    // Hidden with the finish.
    EntityUtility::HideEntity(rightId);
    // After one frame the platform is inactive and the loader has let go of it. The local pointer
    // is still read here, as the test counts on the platform being hidden and not destroyed.
    h.engine.RunFrames(1);
    EXPECT_FALSE(platform->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(rightLoader->ChampionPlatform(), nullptr);
}

// No frame runs between placing and hiding, so the load is sure to be still open. It is dropped at
// once, and the ten frames afterwards give a late result time to turn up; the loader must still
// hold no platform.
TEST(EndingFinishesTest, AFinishHiddenWhileItsPlatformStillLoadsNeverShowsOne) {
    CourseHarness h;
    int id = 0;
    FinishRoadSegmentEntity* finish = PlaceFinish(h, kFinaleFinish, 0, 0.0f, &id);
    ASSERT_NE(finish, nullptr);
    auto* loader = finish->gameObject()->GetComponentInChildren<ChampionPlatformLoader>();
    ASSERT_TRUE(loader->IsLoading()) << "the first platform takes a frame to load";
    EntityUtility::HideEntity(id);
    EXPECT_FALSE(loader->IsLoading());
    h.engine.RunFrames(10);
    EXPECT_EQ(loader->ChampionPlatform(), nullptr);
}

TEST(EndingFinishesTest, TimeAttackBlocksScoreUpwardsAndLightInOrderUpToTheHighestReported) {
    CourseHarness h;
    int id = 0;
    auto* finish = dynamic_cast<TimeAttackLevelFinishRoadEntity*>(PlaceFinish(h, kTimeAttackFinish, 0, 0.0f, &id));
    ASSERT_NE(finish, nullptr);
    // A reference into the finish's own list. It is used again after the second show, which works
    // because the same instance comes back.
    const std::vector<CurveRoadBlock*>& blocks = finish->CurveRoadBlocks();
    ASSERT_GE(blocks.size(), 4u);
    const int emission = platform::Shader::PropertyToID("_EmissionColor");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        // Scores start at 10 and rise by 5 per block: block 0 gives 10, block 3 gives 25. The
        // order of the list is therefore also the order of height.
        EXPECT_EQ(blocks[i]->Score(), 10 + 5 * static_cast<int>(i));
        EXPECT_FALSE(blocks[i]->IsLit());
        // What the car's detector relies on: road layer, the score tag and the link back to the block.
        std::vector<platform::Collider*> colliders;
        blocks[i]->gameObject()->GetComponentsInChildren<platform::Collider>(colliders);
        ASSERT_FALSE(colliders.empty());
        for (platform::Collider* c : colliders) {
            EXPECT_EQ(c->gameObject()->Layer(), GameLayer::Road);
            EXPECT_TRUE(c->gameObject()->CompareTag(GameTag::ScorePlatform));
            const auto* link = c->GetComponent<CurveRoadBlockColliderLink>();
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->Owner(), blocks[i]);
        }
    }
    auto* renderer = blocks[2]->gameObject()->GetComponentInChildren<platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);

    // Only block 2 is reported, yet blocks 0 and 1 must light as well: a car may pass blocks
    // without each being detected.
    finish->OnCarDetectScoreBlock(blocks[2]);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i]->IsLit(), i <= 2) << i;
    EXPECT_EQ(finish->HighestActiveRoadBlock(), blocks[2]);
    // Lighting shows in two places on the material, the keyword and an emission colour above zero,
    // and both are checked.
    EXPECT_TRUE(renderer->material()->IsKeywordEnabled("_EMISSION"));
    EXPECT_GT(renderer->material()->GetColor(emission).r, 0.0f);
    // The highest block only ever rises during a show, so reports may come in any order.
    finish->OnCarDetectScoreBlock(blocks[1]);
    EXPECT_EQ(finish->HighestActiveRoadBlock(), blocks[2]) << "a lower block seen later changes nothing";
    EXPECT_FALSE(finish->IsHighestScoreRoadBlockActive());
    // A null block must be accepted quietly. The last block is reported right after it, which
    // shows that the finish still takes reports.
    finish->OnCarDetectScoreBlock(nullptr);
    finish->OnCarDetectScoreBlock(blocks.back());
    EXPECT_TRUE(finish->IsHighestScoreRoadBlockActive());

    // A retried level starts dim.
    EntityUtility::HideEntity(id);
    h.engine.RunFrames(1);
    auto* again = dynamic_cast<TimeAttackLevelFinishRoadEntity*>(PlaceFinish(h, kTimeAttackFinish, 0, 0.0f, &id));
    // Being the same instance, it would still carry the lit blocks of the last run if the new show
    // did not clear them. The renderer fetched earlier must have lost its keyword too.
    ASSERT_EQ(again, finish);
    EXPECT_EQ(finish->HighestActiveRoadBlock(), nullptr);
    for (CurveRoadBlock* block : blocks)
        EXPECT_FALSE(block->IsLit());
    EXPECT_FALSE(renderer->material()->IsKeywordEnabled("_EMISSION"));
}

}  // namespace
