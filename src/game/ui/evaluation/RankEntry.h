#pragma once

#include <string>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

// One row of the finale's finishing table: place, name and diamonds, on the player's background or another's.
class RankEntry final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<RankEntry>& f);

    platform::RectTransform* RootTransform() const { return rootTransform; }
    platform::Text* PlaceText() const { return placeText; }
    platform::Text* PlaceSuffixText() const { return placeSuffixText; }
    platform::Text* NameText() const { return nameText; }
    platform::Text* DiamondCountText() const { return diamondCountText; }
    platform::Image* PlayerBgImage() const { return playerBgImage; }
    platform::Image* NotPlayerBgImage() const { return notPlayerBgImage; }

    void SetContent(int place, const std::string& name, int diamondCount, bool isPlayer);

private:
    platform::RectTransform* rootTransform = nullptr;
    platform::Text* placeText = nullptr;
    platform::Text* placeSuffixText = nullptr;
    platform::Text* nameText = nullptr;
    platform::Text* diamondCountText = nullptr;
    platform::Image* playerBgImage = nullptr;
    platform::Image* notPlayerBgImage = nullptr;
};

}  // namespace game
