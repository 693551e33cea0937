#pragma once

#include <vector>

#include "game/ui/StaticUIElement.h"
#include "platform/ui/RectTransform.h"

namespace game::RaceDisplay {

// The race display's progress bar: a marker per car between the course's start, its finish line and the end of
// the finish road. (The race-ready screen has a bar of its own.)
class RaceProgressBar final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<RaceProgressBar>& f);

    platform::RectTransform* PlayerIndicatorTransform() const { return playerIndicatorTransform; }
    const std::vector<platform::RectTransform*>& AiIndicatorTransforms() const { return aiIndicatorTransforms; }

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void PlaceIndicator(platform::RectTransform* indicator, float progressInRace, float progressInFinishRoad) const;

    platform::RectTransform* playerIndicatorTransform = nullptr;
    std::vector<platform::RectTransform*> aiIndicatorTransforms;
    platform::RectTransform* barStartPoint = nullptr;
    platform::RectTransform* barFinishLinePoint = nullptr;
    platform::RectTransform* barEndPoint = nullptr;
    std::vector<float> aiCarProgressInRace;
    std::vector<float> aiCarsProgressInFinishRoad;
};

}  // namespace game::RaceDisplay
