#pragma once

#include <vector>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game {

class CarPropertyPanel;
class FunctionButtons;
class GarageItemListBase;
class PageTab;

// The garage screen: the Cars and Wheels tabs over their lists, the property bars of the car on the turntable,
// back and purchase, and free diamonds for a rewarded ad. Always opens on the Cars page.
class GarageForm final : public GameUIFormLogicWithId<GarageForm> {
public:
    static void Describe(platform::FieldSet<GarageForm>& f);

    game::FunctionButtons* FunctionButtons() const { return functionButtons; }
    PageTab* CarPageTab() const { return carPageTab; }
    PageTab* WheelPageTab() const { return wheelPageTab; }
    platform::Button* FreeDiamondButton() const { return freeDiamondButton; }
    CarPropertyPanel* PropertyPanel() const { return propertyPanel; }
    const std::vector<GarageItemListBase*>& ItemLists() const { return itemLists; }
    // The list of that class among ItemLists, or null.
    template <class List>
    List* ItemListOf() const {
        for (GarageItemListBase* l : itemLists)
            if (auto* list = dynamic_cast<List*>(l)) return list;
        return nullptr;
    }
    GarageItemListBase* ActiveItemList() const { return activeItemList; }

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void OnPageTabClicked(PageTab* clickedTab);
    void OnPurchaseButtonClicked();

private:
    void OnFreeDiamondClicked();

    game::FunctionButtons* functionButtons = nullptr;
    PageTab* carPageTab = nullptr;
    PageTab* wheelPageTab = nullptr;
    platform::ObjectRef<platform::Button> freeDiamondButton;
    platform::ObjectRef<platform::Text> freeDiamondCountText;
    CarPropertyPanel* propertyPanel = nullptr;
    std::vector<GarageItemListBase*> itemLists;
    GarageItemListBase* activeItemList = nullptr;
};

}  // namespace game
