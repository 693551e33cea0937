/*
 * Turns the player's position in the level loop into a style for each point of the bar when it
 * opens.
 */
#include "game/ui/ready/RaceProgressBar.h"

#include "platform/assets/FieldDescription.h"

#include "game/data/GameDataSystem.h"
#include "game/ui/ready/NormalProgressBarPoint.h"

namespace game {

void RaceProgressBar::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    const int p = GameDataSystem::Get()->LevelInRaceLoop();
    using Style = NormalProgressBarPoint::PointStyle;
    for (std::size_t i = 0; i < normalProgressBarPoints.size(); ++i) {
        NormalProgressBarPoint* point = normalProgressBarPoints[i];
        if (!point) continue;
        const int n = static_cast<int>(i);
        // The position counts from 1 and the index from 0. At position 3, indexes 0 and 1 are
        // finished, 2 is current and 3 is incoming.
        point->SetStyle(p == n + 1 ? Style::Current : n < p - 1 ? Style::Finish : Style::Incoming);
    }
    // The fifth level belongs to the final point.
    if (finalProgressBarPoint) finalProgressBarPoint->SetPointActive(p == 5);
}

void RaceProgressBar::Describe(platform::FieldSet<RaceProgressBar>& f) {
    f.Base<StaticUIElement>()
        .Field("normalProgressBarPoints", &RaceProgressBar::normalProgressBarPoints)
        .Field("finalProgressBarPoint", &RaceProgressBar::finalProgressBarPoint);
}

}  // namespace game
