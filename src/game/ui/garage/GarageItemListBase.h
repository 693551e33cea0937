#pragma once

#include <functional>

#include "game/data/tables/CarTable.h"
#include "game/ui/StaticUIElement.h"
#include "game/ui/garage/GarageListButtonBase.h"
#include "game/ui/widgets/ScrollListEnhancement.h"

namespace platform {
class GameEventArgs;
}

namespace game {

class CarEntity;
class FunctionButtons;

// Base of the garage's car, wheel and part lists: the form opens one at a time and forwards its purchase button
// to the open list's TryPurchase. What the three share lives here: the pooled rows of the scroll list, the
// diamond watch that lights buyable rows and ungreys the purchase button, the car on the turntable, and the
// purchase's feedback.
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

    // Subscribes to diamond changes; at close the rows go and the subscription ends.
    void OnOpen(const std::any& userData) override;
    void OnClose() override;

protected:
    // The car on the turntable and its row; null while the garage loads it (or outside the garage).
    static const Table::CarTable::Value* GarageCarValue();
    static CarEntity* GarageCar();
    static bool GarageCarOwned();
    // The upgrade effect on the garage car (skipped while it loads) and sound 2.
    static void PlayPurchaseFeedback();

    // Rows of the list now, and the price on the purchase button for the selected item (-1: none).
    virtual int RowCount() const = 0;
    virtual int SelectedPrice() const = 0;
    // Each live row lights up when its item can be bought.
    virtual void RefreshCanBuyStatuses() = 0;

    // Rebuilds the rows: count 0, then the list's row count.
    void ResetRows();
    // The purchase button with the price, grey when the diamonds fall short; hidden when not for sale.
    void RefreshPurchaseButton(bool forSale, int price) const;

    // Binds the scroll list to rows of `Button`: a created view calls `onClick` on a tap (and starts locked and
    // unselected when `startLocked`), a shown view in range gets `onShow` with its row, a hidden one forgets it.
    template <class Button>
    void BindRows(std::function<void(GarageListButtonBase*)> onClick, std::function<void(Button&, int)> onShow,
                  bool startLocked) {
        if (!scrollListEnhancement) return;
        scrollListEnhancement->BindCallback(
            [onClick = std::move(onClick), startLocked](ScrollListEnhancement::IItem* item) {
                auto* b = dynamic_cast<Button*>(item);
                if (!b) return;
                b->AddClickListener(onClick);
                if (!startLocked) return;
                b->SetLockedView();
                b->SetUnSelectedView();
            },
            [this, onShow = std::move(onShow)](ScrollListEnhancement::IItem* item, int dataIndex) {
                auto* b = dynamic_cast<Button*>(item);
                if (b && dataIndex >= 0 && dataIndex < RowCount()) onShow(*b, dataIndex);
            },
            [](ScrollListEnhancement::IItem* item, int) {
                if (auto* b = dynamic_cast<Button*>(item)) b->ClearContent();
            });
    }

    // Every live view of `Button`.
    template <class Button, class F>
    void ForEachButton(F&& f) const {
        if (!scrollListEnhancement) return;
        for (ScrollListEnhancement::IItem* item : scrollListEnhancement->AllItems())
            if (auto* b = dynamic_cast<Button*>(item)) f(*b);
    }

    // The live view of `Button` whose item (`itemOf(button)`, a table row or null) has `id`; null when out of view.
    template <class Button, class ItemOf>
    Button* FindButton(int id, ItemOf itemOf) const {
        Button* found = nullptr;
        ForEachButton<Button>([&](Button& b) {
            if (!found && itemOf(b) && itemOf(b)->Id == id) found = &b;
        });
        return found;
    }

    // A row shown selected, or unselected and lit when it can be bought (`lightBuyable`).
    template <class Button>
    static void ShowSelection(Button& b, bool selected, bool lightBuyable) {
        if (selected) {
            b.SetSelectedView();
            return;
        }
        b.SetUnSelectedView();
        if (lightBuyable) b.RefreshCanBuyStatus();
    }

    // The tapped view selected, every other one unselected (and lit when the garage car is owned).
    template <class Button>
    void SelectButton(const Button* tapped) const {
        const bool owned = GarageCarOwned();
        ForEachButton<Button>([&](Button& b) { ShowSelection(b, &b == tapped, owned); });
    }

    game::ScrollListEnhancement* scrollListEnhancement = nullptr;
    game::FunctionButtons* functionButtons = nullptr;
    bool isSelected = false;

private:
    void OnDiamondCountChanged(void* sender, const platform::GameEventArgs& e);
};

}  // namespace game
