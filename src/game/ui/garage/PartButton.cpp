/*
 * Fills a list button with one part's price and icon and lights it while the part is locked and
 * affordable. The icon loads asynchronously, so the button holds either a running load or a loaded
 * sprite, and UnloadSprite gives up whichever there is before new content comes in.
 */
#include "game/ui/garage/PartButton.h"

#include "platform/assets/FieldDescription.h"

#include <string>

#include "game/core/utility/ResourceUtility.h"
#include "game/data/GameDataSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void PartButton::SetContent(int id) {
    // Binding the same part again keeps its icon, or the load under way, rather than starting
    // over.
    if (currentPartValue && currentPartValue->Id == id) return;
    currentPartValue = &Table::CarPartsTable::GetValueOrThrErr(id);
    // Must come before the new load: it needs the old loadingSpriteId to stop a load that would
    // otherwise deliver the former part's icon.
    UnloadSprite();
    if (priceText) priceText->SetText(std::to_string(currentPartValue->Price));
    if (!iconImage) return;
    // Hidden until the callback has set the new sprite.
    iconImage->SetEnabled(false);
    loadingSpriteId = ResourceUtility::LoadSprite("Parts/" + currentPartValue->Icon,
                                                  [this](std::shared_ptr<platform::Sprite> sprite) {
                                                      loadingSpriteId = -1;
                                                      loadedSprite = std::move(sprite);
                                                      iconImage->SetSprite(loadedSprite);
                                                      iconImage->SetEnabled(true);
                                                  });
}

void PartButton::UnloadSprite() {
    if (loadedSprite) {
        // The image lets go of the sprite before it is unloaded, but only if it still shows this
        // one.
        if (iconImage && iconImage->GetSprite() == loadedSprite) iconImage->SetSprite(nullptr);
        ResourceUtility::UnLoadAsset(loadedSprite);
        loadedSprite.reset();
    }
    // Ids from 0 up mean a running load; -1 means none.
    if (loadingSpriteId >= 0) {
        ResourceUtility::TryStopLoadingResource(loadingSpriteId);
        loadingSpriteId = -1;
    }
}

void PartButton::ClearContent() {
    // With no current part, the next SetContent loads afresh even for the same id.
    currentPartValue = nullptr;
    UnloadSprite();
    EnableFlowLight(false);
}

void PartButton::RefreshCanBuyStatus() {
    const GameDataSystem* data = GameDataSystem::Get();
    // A price equal to the diamond count is enough: 300 diamonds light a locked part that costs
    // 300.
    EnableFlowLight(isLockedView && currentPartValue && data && data->DiamondCount() >= currentPartValue->Price);
}

void PartButton::SetUnlockedView() {
    GarageListButtonBase::SetUnlockedView();
    // An owned part is no longer for sale, so a light from its locked time goes out.
    EnableFlowLight(false);
}

void PartButton::Describe(platform::FieldSet<PartButton>& f) {
    f.Base<GarageListButtonBase>();
}

}  // namespace game
