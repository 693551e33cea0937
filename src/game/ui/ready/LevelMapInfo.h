#pragma once

#include "game/ui/StaticUIElement.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

// The level number, the map's name and flag and the race's name on the ready screen.
class LevelMapInfo final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<LevelMapInfo>& f);
    void OnOpen(const std::any& userData) override;

    platform::Text* LevelText() const { return levelText; }

private:
    platform::Text* mapNameText = nullptr;
    platform::Image* flagImage = nullptr;
    platform::Text* raceNameText = nullptr;
    platform::Text* levelText = nullptr;
};

}  // namespace game
