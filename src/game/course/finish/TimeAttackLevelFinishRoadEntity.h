#pragma once

#include <vector>

#include "game/course/finish/FinishRoadSegmentEntity.h"

namespace game {

class CurveRoadBlock;

// The finish of a time attack: past the finish line the road curves up in score blocks, each worth more diamonds
// than the one before. The blocks light up in order as the car flies over them; the highest one lit pays.
class TimeAttackLevelFinishRoadEntity final : public FinishRoadSegmentEntity {
public:
    const std::vector<CurveRoadBlock*>& CurveRoadBlocks() const { return curveRoadBlocks; }
    // Null until the car has lit a block in this show.
    CurveRoadBlock* HighestActiveRoadBlock() const { return highestActiveRoadBlock; }
    // The last block of the curve is lit: nothing higher to reach.
    bool IsHighestScoreRoadBlockActive() const;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;

    // The block the car is over now: lights every block up to it when it beats the highest lit one.
    void OnCarDetectScoreBlock(CurveRoadBlock* roadBlock);

    static void Describe(platform::FieldSet<TimeAttackLevelFinishRoadEntity>& f);

private:
    std::vector<CurveRoadBlock*> curveRoadBlocks;
    platform::GameObject* curveRoadBlockTemplate = nullptr;
    float curveRoadBlockLightUpIntensity = 3.0f;
    CurveRoadBlock* highestActiveRoadBlock = nullptr;
};

}  // namespace game
