/*
 * Writes one finisher's values into the row's texts and picks its background; each part is checked
 * first, so a row that lacks one still shows the rest.
 */
#include "game/ui/evaluation/RankEntry.h"

#include "game/core/utility/CommonUtility.h"
#include "platform/assets/FieldDescription.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void RankEntry::Describe(platform::FieldSet<RankEntry>& f) {
    f.Field("rootTransform", &RankEntry::rootTransform)
        .Field("placeText", &RankEntry::placeText)
        .Field("placeSuffixText", &RankEntry::placeSuffixText)
        .Field("nameText", &RankEntry::nameText)
        .Field("diamondCountText", &RankEntry::diamondCountText)
        .Field("playerBgImage", &RankEntry::playerBgImage)
        .Field("notPlayerBgImage", &RankEntry::notPlayerBgImage);
}

// Can be called again for the same row, since every value is overwritten and nothing is added up.
// A diamond count of 0 still shows, as "+0".
void RankEntry::SetContent(int place, const std::string& name, int diamondCount, bool isPlayer) {
    if (placeText) placeText->SetText(std::to_string(place));
    if (placeSuffixText) placeSuffixText->SetText(Utility::CommonUtility::GetPlaceSuffix(place));
    if (nameText) nameText->SetText(name);
    // The two backgrounds get opposite states, so a reused row does not keep the previous
    // finisher's look.
    if (playerBgImage) playerBgImage->SetEnabled(isPlayer);
    if (notPlayerBgImage) notPlayerBgImage->SetEnabled(!isPlayer);
    if (diamondCountText) diamondCountText->SetText("+" + std::to_string(diamondCount));
}

}  // namespace game
