#pragma once

#include "platform/engine/Object.h"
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
    platform::ObjectRef<platform::Text> mapNameText;
    platform::ObjectRef<platform::Image> flagImage;
    platform::ObjectRef<platform::Text> raceNameText;
    platform::ObjectRef<platform::Text> levelText;
};

}  // namespace game
