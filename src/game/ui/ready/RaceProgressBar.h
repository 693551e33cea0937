#pragma once

#include <vector>

#include "game/ui/StaticUIElement.h"

namespace game {

class FinalProgressBarPoint;
class NormalProgressBarPoint;

// The ready screen's progress through the loop of five levels. (The race display has a bar of the same name in
// its own namespace.)
class RaceProgressBar final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<RaceProgressBar>& f);
    void OnOpen(const std::any& userData) override;

    const std::vector<NormalProgressBarPoint*>& NormalProgressBarPoints() const { return normalProgressBarPoints; }
    FinalProgressBarPoint* FinalPoint() const { return finalProgressBarPoint; }

private:
    std::vector<NormalProgressBarPoint*> normalProgressBarPoints;
    FinalProgressBarPoint* finalProgressBarPoint = nullptr;
};

}  // namespace game
