/*
 * Moves one marker per car along a bar made of two stretches, start to finish line and finish line
 * to end. OnOpen puts the player's marker at the start and shows as many AI markers as there are
 * AI cars. OnUpdate then polls the race state for progress and hands each pair of values to
 * PlaceIndicator. The two AI progress lists are members passed to AiProgress each frame, and an
 * index stands for the same car in both and in the marker list.
 */
#include "game/ui/widgets/racedisplay/RaceProgressBar.h"

#include "platform/assets/FieldDescription.h"

#include "game/car/CarEntity.h"
#include "game/core/IRaceState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace game::RaceDisplay {

void RaceProgressBar::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    if (playerIndicatorTransform && barStartPoint)
        playerIndicatorTransform->SetAnchoredPosition(barStartPoint->AnchoredPosition());
    const std::vector<platform::ObjectRef<CarEntity>>* aiCars =
        IRaceState::Current() ? IRaceState::Current()->AiCars() : nullptr;
    const std::size_t aiCount = aiCars ? aiCars->size() : 0;
    // With five markers and three AI cars, markers 0 to 2 show and 3 and 4 hide; no car list hides
    // them all. A count that changes later has no effect until the next open.
    for (std::size_t i = 0; i < aiIndicatorTransforms.size(); ++i)
        if (platform::RectTransform* marker = aiIndicatorTransforms[i]) marker->gameObject()->SetActive(i < aiCount);
}

void RaceProgressBar::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    StaticUIElement::OnUpdate(elapseSeconds, realElapseSeconds);
    // Gone for a frame while a level reloads.
    const IRaceState* race = IRaceState::Current();
    float inRace = 0.0f;
    float inFinishRoad = 0.0f;
    // Without player progress the AI markers are not moved either.
    if (!race || !race->PlayerProgress(inRace, inFinishRoad)) return;
    PlaceIndicator(playerIndicatorTransform, inRace, inFinishRoad);
    race->AiProgress(aiCarProgressInRace, aiCarsProgressInFinishRoad);
    for (std::size_t i = 0; i < aiIndicatorTransforms.size(); ++i) {
        // Markers beyond the shorter list stay where they are.
        if (i >= aiCarProgressInRace.size() || i >= aiCarsProgressInFinishRoad.size()) break;
        PlaceIndicator(aiIndicatorTransforms[i], aiCarProgressInRace[i], aiCarsProgressInFinishRoad[i]);
    }
}

void RaceProgressBar::PlaceIndicator(platform::RectTransform* indicator, float progressInRace,
                                     float progressInFinishRoad) const {
    if (!indicator || !barStartPoint || !barFinishLinePoint || !barEndPoint) return;
    platform::Vector2 from;
    platform::Vector2 to;
    float t;
    // Progress on the finish road wins over race progress, whatever the latter says.
    if (progressInFinishRoad > 0.0f) {
        from = barFinishLinePoint->AnchoredPosition();
        to = barEndPoint->AnchoredPosition();
        t = platform::Mathf::Clamp01(progressInFinishRoad);
    } else {
        from = barStartPoint->AnchoredPosition();
        to = barFinishLinePoint->AnchoredPosition();
        t = platform::Mathf::Clamp01(progressInRace);
    }
    // With start, finish line and end at x 0, 400 and 500, race progress 0.5 gives 200 and
    // finish-road progress 0.5 gives 450.
    indicator->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
}

}  // namespace game::RaceDisplay

namespace game::RaceDisplay {

void RaceProgressBar::Describe(platform::FieldSet<RaceProgressBar>& f) {
    f.Base<StaticUIElement>()
        .Field("playerIndicatorTransform", &RaceProgressBar::playerIndicatorTransform)
        .Field("aiIndicatorTransforms", &RaceProgressBar::aiIndicatorTransforms)
        .Field("barStartPoint", &RaceProgressBar::barStartPoint)
        .Field("barFinishLinePoint", &RaceProgressBar::barFinishLinePoint)
        .Field("barEndPoint", &RaceProgressBar::barEndPoint);
}

}  // namespace game::RaceDisplay
