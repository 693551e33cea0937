/*
 * Switches the purchase button between hidden and shown with a price, while the lists decide which
 * of the two applies.
 */
#include "game/ui/garage/FunctionButtons.h"

#include "platform/assets/FieldDescription.h"

#include <string>

#include "game/ui/widgets/UIGrayHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void FunctionButtons::ShowPurchase(int price, bool gray) const {
    // Without the button nothing else is touched; the price text and the gray handler are each
    // optional.
    if (!purchaseButton) return;
    purchaseButton->gameObject()->SetActive(true);
    if (priceText) priceText->SetText(std::to_string(price));
    // Set on every call, so a button greyed for one item does not stay grey for the next
    // affordable one.
    if (purchaseButtonGrayHandler) purchaseButtonGrayHandler->SetGray(gray);
}

void FunctionButtons::HidePurchase() const {
    if (purchaseButton) purchaseButton->gameObject()->SetActive(false);
}

bool FunctionButtons::IsPurchaseShown() const {
    // Reads back the active flag that ShowPurchase and HidePurchase set; a missing button counts
    // as not shown.
    return purchaseButton && purchaseButton->gameObject()->ActiveSelf();
}

void FunctionButtons::Describe(platform::FieldSet<FunctionButtons>& f) {
    f.Field("horizontalLayoutGroup", &FunctionButtons::horizontalLayoutGroup)
        .Field("backButton", &FunctionButtons::backButton)
        .Field("purchaseButton", &FunctionButtons::purchaseButton)
        .Field("purchaseButtonGrayHandler", &FunctionButtons::purchaseButtonGrayHandler)
        .Field("priceText", &FunctionButtons::priceText);
}

}  // namespace game
