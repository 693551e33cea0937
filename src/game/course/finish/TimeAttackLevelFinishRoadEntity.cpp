/*
 * Gives the curve's blocks rising rewards and lights them as the car reaches them. Scores are
 * fixed at init from each block's place in the list; each show dims the blocks and forgets the
 * highest one, which can then only move to a higher score until the next show. Scoring, lighting
 * and the test for the last block all rely on the list's order.
 */
#include "game/course/finish/TimeAttackLevelFinishRoadEntity.h"

#include "game/course/finish/CurveRoadBlock.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"

namespace game {

void TimeAttackLevelFinishRoadEntity::Describe(platform::FieldSet<TimeAttackLevelFinishRoadEntity>& f) {
    f.Base<FinishRoadSegmentEntity>()
        .Field("curveRoadBlocks", &TimeAttackLevelFinishRoadEntity::curveRoadBlocks)
        .Field("curveRoadBlockTemplate", &TimeAttackLevelFinishRoadEntity::curveRoadBlockTemplate)
        .Field("curveRoadBlockLightUpIntensity", &TimeAttackLevelFinishRoadEntity::curveRoadBlockLightUpIntensity);
}

bool TimeAttackLevelFinishRoadEntity::IsHighestScoreRoadBlockActive() const {
    // The empty test must come before back(), which is undefined on an empty vector.
    return highestActiveRoadBlock && !curveRoadBlocks.empty() && highestActiveRoadBlock == curveRoadBlocks.back();
}

void TimeAttackLevelFinishRoadEntity::OnInit(void* userData) {
    FinishRoadSegmentEntity::OnInit(userData);
    const Setting::GameSetting* setting = Utility::SettingUtility::GameSetting();
    // Without settings the values 10 and 5 apply, so the first three blocks pay 10, 15 and 20.
    const int initial = setting ? setting->TimeAttackFinishRoadInitialDiamondRewardCount() : 10;
    const int increase = setting ? setting->TimeAttackFinishRoadDiamondRewardIncreaseCount() : 5;
    for (std::size_t i = 0; i < curveRoadBlocks.size(); ++i) {
        CurveRoadBlock* block = curveRoadBlocks[i];
        if (!block) continue;
        block->Init();
        block->SetScore(initial + static_cast<int>(i) * increase);
    }
}

void TimeAttackLevelFinishRoadEntity::OnShow(void* userData) {
    FinishRoadSegmentEntity::OnShow(userData);
    for (CurveRoadBlock* block : curveRoadBlocks)
        if (block) block->Dim();
    highestActiveRoadBlock = nullptr;
}

void TimeAttackLevelFinishRoadEntity::OnCarDetectScoreBlock(CurveRoadBlock* roadBlock) {
    if (!roadBlock) return;
    // Falling back from a block worth 20 to one worth 15 changes nothing: the lights and the
    // reward stay.
    if (highestActiveRoadBlock && highestActiveRoadBlock->Score() >= roadBlock->Score()) return;
    // Starting from the first block also lights those the car skipped: going from block 0 straight
    // to block 3 lights 1 and 2 as well.
    for (CurveRoadBlock* block : curveRoadBlocks) {
        if (!block) continue;
        block->LightUp(curveRoadBlockLightUpIntensity);
        if (block == roadBlock) break;
    }
    highestActiveRoadBlock = roadBlock;
}

}  // namespace game
