#pragma once

#include <vector>

#include "game/ui/StaticUIElement.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace game::RaceDisplay {

// The race display's progress bar: a marker per car between the course's start, its finish line and the end of
// the finish road. (The race-ready screen has a bar of its own.)
class RaceProgressBar final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<RaceProgressBar>& f);

    platform::RectTransform* PlayerIndicatorTransform() const { return playerIndicatorTransform; }
    const std::vector<platform::ObjectRef<platform::RectTransform>>& AiIndicatorTransforms() const {
        return aiIndicatorTransforms;
    }

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void PlaceIndicator(platform::RectTransform* indicator, float progressInRace, float progressInFinishRoad) const;

    platform::ObjectRef<platform::RectTransform> playerIndicatorTransform;
    std::vector<platform::ObjectRef<platform::RectTransform>> aiIndicatorTransforms;
    platform::ObjectRef<platform::RectTransform> barStartPoint;
    platform::ObjectRef<platform::RectTransform> barFinishLinePoint;
    platform::ObjectRef<platform::RectTransform> barEndPoint;
    std::vector<float> aiCarProgressInRace;
    std::vector<float> aiCarsProgressInFinishRoad;
};

}  // namespace game::RaceDisplay
