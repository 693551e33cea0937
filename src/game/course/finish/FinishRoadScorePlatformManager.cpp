/*
 * Gives a row of score platforms their payouts and lets cars break their walls. The platforms
 * record their bodies once at init; each show then makes the walls whole before it writes the
 * scores. Each update makes one shared box test first and runs the platforms' own wall checks only
 * if that test finds something on the car layers.
 */
#include "game/course/finish/FinishRoadScorePlatformManager.h"

#include <limits>

#include "platform/assets/FieldDescription.h"

#include "game/course/finish/BreakApart.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/LevelTable.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"

namespace game {

void FinishRoadScorePlatformManager::Describe(platform::FieldSet<FinishRoadScorePlatformManager>& f) {
    f.Base<RoadElement>()
        .Field("scorePlatformTemplate", &FinishRoadScorePlatformManager::scorePlatformTemplate)
        .Field("scorePlatforms", &FinishRoadScorePlatformManager::scorePlatforms);
}

void FinishRoadScorePlatformManager::OnInit() {
    RoadElement::OnInit();
    for (FinishRoadScorePlatform* platform : scorePlatforms)
        if (platform) platform->RecordRigidbodies();
}

void FinishRoadScorePlatformManager::OnShow() {
    RoadElement::OnShow();
    if (scorePlatformTemplate) scorePlatformTemplate->gameObject()->SetActive(false);
    for (FinishRoadScorePlatform* platform : scorePlatforms)
        if (platform) platform->ResetPlatform();
    // Without game data or settings the walls are still reset, but the platforms keep the scores
    // they had.
    const GameDataSystem* data = GameDataSystem::Get();
    const Setting::GameSetting* setting = Utility::SettingUtility::GameSetting();
    if (!data || !setting) return;
    const int base = Table::LevelTable::GetValueOrThrErr(data->Level()).BaseCoinCountAtFinishRoad;
    const int bonus = data->BonusLevel() * setting->ScoreIncreaseWithEachBonusLevel();
    // The place in the list sets the step, and an empty slot still uses up its place. With base
    // 100, step 50 and bonus 20, the platforms get 120, 170 and 220.
    for (std::size_t i = 0; i < scorePlatforms.size(); ++i)
        if (scorePlatforms[i])
            scorePlatforms[i]->SetScore(base + static_cast<int>(i) * setting->FinishScoreIncreaseStep() + bonus);
}

void FinishRoadScorePlatformManager::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    // One test of the box around every wall still whole: while no car can be near any of them (most of the
    // race), the walls' own overlap tests are skipped.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The box starts inside out, so the first wall volume added sets both corners. If no wall is
    // whole it stays that way, and the lo.x <= hi.x test below returns before a box is built from
    // infinities.
    platform::Vector3 lo(kInf, kInf, kInf), hi(-kInf, -kInf, -kInf);
    for (const FinishRoadScorePlatform* platform : scorePlatforms)
        if (platform) platform->EncloseWholeWalls(lo, hi);
    if (!(lo.x <= hi.x) || !platform::Physics::CheckBounds(platform::Bounds::FromMinMax(lo, hi),
                                                           BreakApart::CarLayerMask))
        return;
    for (FinishRoadScorePlatform* platform : scorePlatforms)
        if (platform) platform->CheckCollision();
}

}  // namespace game
