/*
 * Holds the parts of one table row as references that Describe exposes by name, gives them out
 * through getters and lets SetContent fill them in one call. The row keeps no copy of the place,
 * name or count, so the texts themselves are the only record of what was last set.
 */
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {
// Declaring these types is enough for the pointers and references here; code that uses the parts
// needs their full headers.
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
    platform::ObjectRef<platform::RectTransform> rootTransform;
    platform::ObjectRef<platform::Text> placeText;
    platform::ObjectRef<platform::Text> placeSuffixText;
    platform::ObjectRef<platform::Text> nameText;
    platform::ObjectRef<platform::Text> diamondCountText;
    platform::ObjectRef<platform::Image> playerBgImage;
    platform::ObjectRef<platform::Image> notPlayerBgImage;
};

}  // namespace game
