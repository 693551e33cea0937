/*
 * Fills in the ready screen's level and map labels once per opening, reading the values from the
 * game data and the map system.
 */
#include "game/ui/ready/LevelMapInfo.h"

#include "platform/assets/FieldDescription.h"

#include <string>

#include "game/data/GameDataSystem.h"
#include "game/services/map/MapResourceSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void LevelMapInfo::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    if (levelText) levelText->SetText("LEVEL " + std::to_string(GameDataSystem::Get()->Level()));
    const MapResourceSystem* maps = MapResourceSystem::Get();
    // The level is written before this exit because it does not depend on the map system; without
    // that system the name, flag and race widgets keep their previous content.
    if (!maps) return;
    if (mapNameText) mapNameText->SetText(maps->CurrentMapName());
    if (flagImage) flagImage->SetSprite(maps->CurrentMapFlagSprite());
    if (raceNameText) raceNameText->SetText(maps->CurrentRaceName());
}

// Registers the four widget references under their field names.
void LevelMapInfo::Describe(platform::FieldSet<LevelMapInfo>& f) {
    f.Base<StaticUIElement>()
        .Field("mapNameText", &LevelMapInfo::mapNameText)
        .Field("flagImage", &LevelMapInfo::flagImage)
        .Field("raceNameText", &LevelMapInfo::raceNameText)
        .Field("levelText", &LevelMapInfo::levelText);
}

}  // namespace game
