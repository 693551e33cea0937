#pragma once

#include "game/ui/StaticUIElement.h"

namespace game {

class FunctionButtons;
class ScrollListEnhancement;

// Base of the garage's car, wheel and part lists: the form opens one at a time and forwards its purchase button
// to the open list's TryPurchase.
class GarageItemListBase : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<GarageItemListBase>& f);

    game::ScrollListEnhancement* ScrollListEnhancement() const { return scrollListEnhancement; }
    game::FunctionButtons* FunctionButtons() const { return functionButtons; }
    bool IsSelected() const { return isSelected; }

    virtual void OnSelected() { isSelected = true; }
    virtual void OnUnSelected() { isSelected = false; }
    virtual void TryPurchase() = 0;

    // Shows the list and selects it; hides it and unselects it.
    void OpenList();
    void CloseList();

protected:
    game::ScrollListEnhancement* scrollListEnhancement = nullptr;
    game::FunctionButtons* functionButtons = nullptr;
    bool isSelected = false;
};

}  // namespace game
