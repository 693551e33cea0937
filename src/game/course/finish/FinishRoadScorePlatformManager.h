#pragma once

#include <vector>

#include "game/course/road/RoadElement.h"
#include "platform/engine/Object.h"

namespace game {

class FinishRoadScorePlatform;

// The row of score platforms of a finish piece, in course order: each pays the level's base coins plus a step per
// place and the player's bonus.
class FinishRoadScorePlatformManager final : public RoadElement {
public:
    const std::vector<platform::ObjectRef<FinishRoadScorePlatform>>& ScorePlatforms() const { return scorePlatforms; }

    void OnInit() override;
    void OnShow() override;
    void OnUpdate(float elapseSeconds) override;

    static void Describe(platform::FieldSet<FinishRoadScorePlatformManager>& f);

private:
    platform::ObjectRef<FinishRoadScorePlatform> scorePlatformTemplate;
    std::vector<platform::ObjectRef<FinishRoadScorePlatform>> scorePlatforms;
};

}  // namespace game
