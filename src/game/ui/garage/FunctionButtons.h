#pragma once

#include "platform/engine/Object.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {
class Button;
class HorizontalLayoutGroup;
class Text;
}  // namespace platform

namespace game {

class UIGrayHandler;

// The garage's bar of function buttons: back to the race, and purchase with its price. A holder without logic.
class FunctionButtons final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<FunctionButtons>& f);

    platform::HorizontalLayoutGroup* HorizontalLayoutGroup() const { return horizontalLayoutGroup; }
    platform::Button* BackButton() const { return backButton; }
    platform::Button* PurchaseButton() const { return purchaseButton; }
    UIGrayHandler* PurchaseButtonGrayHandler() const { return purchaseButtonGrayHandler; }
    platform::Text* PriceText() const { return priceText; }

    // The purchase button: shown with a price, greyed when unaffordable; or hidden.
    void ShowPurchase(int price, bool gray) const;
    void HidePurchase() const;
    bool IsPurchaseShown() const;

private:
    platform::ObjectRef<platform::HorizontalLayoutGroup> horizontalLayoutGroup;
    platform::ObjectRef<platform::Button> backButton;
    platform::ObjectRef<platform::Button> purchaseButton;
    UIGrayHandler* purchaseButtonGrayHandler = nullptr;
    platform::ObjectRef<platform::Text> priceText;
};

}  // namespace game
