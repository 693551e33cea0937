/*
 * Fills a list button with one wheel's price and icon and lights it while the wheel is locked and
 * affordable. Its icon is loaded asynchronously, and loadingId and loadedSprite track the load and
 * its result so that UnloadSprite can release either.
 */
#include "game/ui/garage/WheelButton.h"

#include "platform/assets/FieldDescription.h"

#include <string>

#include "game/core/utility/ResourceUtility.h"
#include "game/data/GameDataSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void WheelButton::SetContent(int id) {
    // The same wheel again keeps its icon or its running load.
    if (wheelValue && wheelValue->Id == id) return;
    wheelValue = &Table::WheelTable::GetValueOrThrErr(id);
    // Runs while loadingId still names the old load; once overwritten, that load could not be
    // stopped and might set the wrong icon.
    UnloadSprite();
    if (priceText) priceText->SetText(std::to_string(wheelValue->Price));
    if (!iconImage) return;
    iconImage->SetEnabled(false);
    loadingId =
        ResourceUtility::LoadSprite("Wheels/" + wheelValue->Icon, [this](std::shared_ptr<platform::Sprite> sprite) {
            // The load is over, so a later UnloadSprite has a sprite to release and nothing to
            // stop.
            loadingId = -1;
            loadedSprite = std::move(sprite);
            iconImage->SetSprite(loadedSprite);
            iconImage->SetEnabled(true);
        });
}

void WheelButton::UnloadSprite() {
    if (loadedSprite) {
        // Leaves the image alone if it has been given another sprite since.
        if (iconImage && iconImage->GetSprite() == loadedSprite) iconImage->SetSprite(nullptr);
        ResourceUtility::UnLoadAsset(loadedSprite);
        loadedSprite.reset();
    }
    if (loadingId >= 0) {
        ResourceUtility::TryStopLoadingResource(loadingId);
        loadingId = -1;
    }
}

void WheelButton::ClearContent() {
    // Forgetting the wheel makes the next SetContent load again, even for the same id.
    wheelValue = nullptr;
    UnloadSprite();
    EnableFlowLight(false);
}

void WheelButton::RefreshCanBuyStatus() {
    const GameDataSystem* data = GameDataSystem::Get();
    // Needs the locked view to be set already; a price equal to the diamonds is enough.
    EnableFlowLight(isLockedView && wheelValue && data && data->DiamondCount() >= wheelValue->Price);
}

void WheelButton::Describe(platform::FieldSet<WheelButton>& f) {
    f.Base<GarageListButtonBase>();
}

}  // namespace game
