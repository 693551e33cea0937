#include "game/ui/widgets/ScrollListEnhancement.h"

namespace game {

void ScrollListEnhancement::BindCallback(ItemCreated onCreated, ItemShow onShow, ItemHide onHide) {
    onItemCreated = std::move(onCreated);
    onItemShow = std::move(onShow);
    onItemHide = std::move(onHide);
}

void ScrollListEnhancement::RefreshItemCount(int count) {
    itemCount = count < 0 ? 0 : count;
}

ScrollListEnhancement::IItem* ScrollListEnhancement::GetVisibleItem(int visibleIndex) const {
    if (visibleIndex < 0) return nullptr;
    for (IItem* item : allItems)
        if (visibleIndex-- == 0) return item;
    return nullptr;
}

void ScrollListEnhancement::ForceCallItemShow() {}

void ScrollListEnhancement::ScrollToDataIndexAtListFirst(int, float, float, std::function<void(IItem*)> onComplete) {
    if (onComplete) onComplete(nullptr);
}

platform::Task<ScrollListEnhancement::IItem*> ScrollListEnhancement::ScrollToDataIndexAtListFirstAsync(int, float,
                                                                                                       float) {
    co_return nullptr;
}

platform::Vector2 ScrollListEnhancement::GetItemPosition(int) const {
    return {};
}

void ScrollListEnhancement::Awake() {}
void ScrollListEnhancement::Update() {}

}  // namespace game
