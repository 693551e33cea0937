#include "game/ui/widgets/racedisplay/RaceProgressBar.h"

#include "game/car/CarEntity.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/GameUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace game::RaceDisplay {

void RaceProgressBar::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    if (playerIndicatorTransform && barStartPoint)
        playerIndicatorTransform->SetAnchoredPosition(barStartPoint->AnchoredPosition());
    const std::vector<CarEntity*>* aiCars = GameUtility::GetAiCars();
    const std::size_t aiCount = aiCars ? aiCars->size() : 0;
    for (std::size_t i = 0; i < aiIndicatorTransforms.size(); ++i)
        if (platform::RectTransform* marker = aiIndicatorTransforms[i]) marker->gameObject()->SetActive(i < aiCount);
}

void RaceProgressBar::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    StaticUIElement::OnUpdate(elapseSeconds, realElapseSeconds);
    // Gone for a frame while a level reloads.
    const CarsRaceProgressSystem* progress = CarsRaceProgressSystem::Get();
    if (!progress) return;
    float inRace = 0.0f;
    float inFinishRoad = 0.0f;
    progress->GetPlayerProgress(inRace, inFinishRoad);
    PlaceIndicator(playerIndicatorTransform, inRace, inFinishRoad);
    progress->GetAiProgress(aiCarProgressInRace, aiCarsProgressInFinishRoad);
    for (std::size_t i = 0; i < aiIndicatorTransforms.size(); ++i) {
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
    if (progressInFinishRoad > 0.0f) {
        from = barFinishLinePoint->AnchoredPosition();
        to = barEndPoint->AnchoredPosition();
        t = platform::Mathf::Clamp01(progressInFinishRoad);
    } else {
        from = barStartPoint->AnchoredPosition();
        to = barFinishLinePoint->AnchoredPosition();
        t = platform::Mathf::Clamp01(progressInRace);
    }
    indicator->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
}

}  // namespace game::RaceDisplay
