/*
 * Keeps a window of item views over a longer list of data indices and reuses them through a pool.
 * The live list is ordered and without gaps: its element k shows data index currentItemStartIndex
 * + k, and hiding, lookup and repeated show calls rely on this. RefreshItemCount sets the count
 * and the content size. UpdateItems then derives the visible range from the content's position,
 * releases views outside it and fills in missing ones at both ends; it also runs every frame and
 * after a scroll with a callback.
 */
#include "game/ui/widgets/ScrollListEnhancement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "game/core/systems/GameLogicException.h"
#include "platform/assets/FieldDescription.h"
#include "platform/assets/ObjectCloner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
std::string LayoutName(ScrollListEnhancement::Layout layout) {
    switch (layout) {
        case ScrollListEnhancement::Layout::TopToDown:
            return "TopToDown";
        case ScrollListEnhancement::Layout::LeftToRight:
            return "LeftToRight";
    }
    // Reached for a value outside the enum, which is then named by its number.
    return std::to_string(static_cast<int>(layout));
}

[[noreturn]] void ThrowUnsupportedLayout(ScrollListEnhancement::Layout layout) {
    throw std::runtime_error("不支持的layout " + LayoutName(layout));
}
}  // namespace

void ScrollListEnhancement::Awake() {
    // The template only serves as the source for copies. They are cloned from an inactive object,
    // which is why SpawnItem activates each one.
    if (listTemplateRectTransform) listTemplateRectTransform->gameObject()->SetActive(false);
}

void ScrollListEnhancement::Update() {
    UpdateItems();
}

// Bind before the first refresh: views that are already live get no created or show call for
// callbacks bound later.
void ScrollListEnhancement::BindCallback(ItemCreated onCreated, ItemShow onShow, ItemHide onHide) {
    onItemCreated = std::move(onCreated);
    onItemShow = std::move(onShow);
    onItemHide = std::move(onHide);
}

platform::Vector2 ScrollListEnhancement::GetItemPosition(int dataIndex) const {
    const float i = static_cast<float>(dataIndex);
    switch (layout) {
        case Layout::TopToDown:
            // Content y grows upwards, so later items have more negative y. With top padding 10,
            // height 100 and space 20, item 3 lies at -(10 + 120 * 3) = -370.
            return {padding.left, -(padding.top + (space + itemSize.y) * i)};
        case Layout::LeftToRight:
            return {padding.left + (space + itemSize.x) * i, -padding.top};
    }
    ThrowUnsupportedLayout(layout);
}

void ScrollListEnhancement::RefreshItemCount(int count) {
    itemCount = std::max(count, 0);
    if (scrollContentRoot && scrollViewRoot) {
        const platform::Vector2 view = scrollViewRoot->Size();
        const float n = static_cast<float>(itemCount);
        using Axis = platform::RectTransform::Axis;
        switch (layout) {
            case Layout::LeftToRight:
                scrollContentRoot->SetSizeWithCurrentAnchors(
                    Axis::Horizontal, padding.left + itemSize.x * n + space * (n - 1.0f) + padding.right);
                // The cross axis takes the view's own size, so the content overflows only along
                // the layout direction.
                scrollContentRoot->SetSizeWithCurrentAnchors(Axis::Vertical, view.y);
                break;
            case Layout::TopToDown:
                scrollContentRoot->SetSizeWithCurrentAnchors(Axis::Horizontal, view.x);
                // There is one gap fewer than items: three items of 100 with space 20 and padding
                // 10 at both ends need 10 + 300 + 40 + 10 = 360.
                scrollContentRoot->SetSizeWithCurrentAnchors(
                    Axis::Vertical, padding.top + itemSize.y * n + space * (n - 1.0f) + padding.bottom);
                break;
            default:
                ThrowUnsupportedLayout(layout);
        }
    }
    // Views that stay in range are not shown again, so data changed beneath them needs
    // ForceCallItemShow.
    UpdateItems();
}

int ScrollListEnhancement::GetFirstVisibleIndex() const {
    const platform::Vector2 content = scrollContentRoot ? scrollContentRoot->AnchoredPosition() : platform::Vector2();
    float index;
    switch (layout) {
        case Layout::LeftToRight:
            // The content moves to negative x as the list scrolls right, hence the minus sign.
            index = std::floor((-content.x - padding.left) / (itemSize.x + space));
            break;
        case Layout::TopToDown:
            // With top padding 10, height 100, space 20 and the content at y 300, 290 / 120 rounds
            // down to 2; item 2 covers 250 to 350.
            index = std::floor((content.y - padding.top) / (itemSize.y + space));
            break;
        default:
            ThrowUnsupportedLayout(layout);
    }
    const int first = static_cast<int>(index);
    if (first < 0) return 0;
    return std::min(first, itemCount - 1);
}

int ScrollListEnhancement::GetLastVisibleIndex() const {
    const platform::Vector2 content = scrollContentRoot ? scrollContentRoot->AnchoredPosition() : platform::Vector2();
    const platform::Vector2 view = scrollViewRoot ? scrollViewRoot->Size() : platform::Vector2();
    float index;
    switch (layout) {
        case Layout::LeftToRight:
            index = std::ceil((view.x - content.x - padding.left) / (itemSize.x + space));
            break;
        case Layout::TopToDown:
            // Continuing that example with a view 400 high, 690 / 120 rounds up to 6. Item 6
            // starts at 730, just past the edge at 700, so a spare view may be alive.
            index = std::ceil((content.y + view.y - padding.top) / (itemSize.y + space));
            break;
        default:
            ThrowUnsupportedLayout(layout);
    }
    // The result may be negative when the content is pulled far back; the range is then empty and
    // no item is live.
    return std::min(static_cast<int>(index), itemCount - 1);
}

void ScrollListEnhancement::UpdateItems() {
    if (itemCount == 0) {
        int dataIndex = currentItemStartIndex;
        for (IItem* item : allItems) {
            if (onItemHide) onItemHide(item, dataIndex);
            ReleaseItem(item);
            ++dataIndex;
        }
        allItems.clear();
        return;
    }
    const int first = GetFirstVisibleIndex();
    const int last = GetLastVisibleIndex();
    // Counts from the old start index, since the list still matches the previous window.
    // currentItemStartIndex may change only after the removals and the front fill.
    int dataIndex = currentItemStartIndex;
    for (auto it = allItems.begin(); it != allItems.end(); ++dataIndex) {
        if (dataIndex >= first && dataIndex <= last) {
            ++it;
            continue;
        }
        IItem* item = *it;
        it = allItems.erase(it);
        if (onItemHide) onItemHide(item, dataIndex);
        ReleaseItem(item);
    }
    if (first < currentItemStartIndex) {
        // Never past the last visible index: after a long jump back nothing of the old view is left.
        for (int i = std::min(currentItemStartIndex - 1, last); i >= first; --i) {
            // Order matters: the view is activated, then placed, then shown, so the show callback
            // finds it active and in position. Going downwards with push_front keeps the list
            // ascending.
            IItem* item = SpawnItem();
            PlaceItem(item, i);
            if (onItemShow) onItemShow(item, i);
            allItems.push_front(item);
        }
    }
    currentItemStartIndex = first;
    // The first index not yet live is first plus the number of live views. With first 4 and views
    // for 4 and 5 kept, filling starts at 6.
    for (int i = first + static_cast<int>(allItems.size()); i <= last; ++i) {
        IItem* item = SpawnItem();
        PlaceItem(item, i);
        if (onItemShow) onItemShow(item, i);
        allItems.push_back(item);
    }
}

ScrollListEnhancement::IItem* ScrollListEnhancement::SpawnItem() {
    IItem* item = nullptr;
    if (!itemPool.empty()) {
        item = itemPool.back();
        itemPool.pop_back();
    } else {
        if (!listTemplateRectTransform || !scrollContentRoot)
            throw GameLogicException("ScrollListEnhancement " + gameObject()->Name() + " has no item template");
        platform::GameObject* copy = platform::ObjectCloner::Instantiate(listTemplateRectTransform->gameObject(),
                                                                         scrollContentRoot->transform());
        copy->SetActive(true);
        // Takes the first component that implements IItem, whichever class it is.
        for (const auto& component : copy->Components())
            if ((item = dynamic_cast<IItem*>(component.get()))) break;
        if (!item) {
            const std::string name = copy->Name();
            // The copy is destroyed before throwing, so a failed spawn leaves no stray object in
            // the content.
            platform::Object::Destroy(copy);
            throw GameLogicException("game object " + name + " have no component: IItem");
        }
        // Runs once for each new view, not when one comes back from the pool; setup for a
        // particular data index belongs in the show callback.
        if (onItemCreated) onItemCreated(item);
    }
    if (platform::RectTransform* root = item->RootRectTransform()) root->gameObject()->SetActive(true);
    return item;
}

void ScrollListEnhancement::ReleaseItem(IItem* item) {
    if (platform::RectTransform* root = item->RootRectTransform()) root->gameObject()->SetActive(false);
    // Released views stay in the pool, inactive, for the next SpawnItem.
    itemPool.push_back(item);
}

void ScrollListEnhancement::PlaceItem(IItem* item, int dataIndex) {
    if (platform::RectTransform* root = item->RootRectTransform())
        root->SetAnchoredPosition(GetItemPosition(dataIndex));
}

ScrollListEnhancement::IItem* ScrollListEnhancement::GetVisibleItem(int visibleIndex) const {
    if (visibleIndex < 0) return nullptr;
    // Walks the list because std::list has no indexing; a place past the end gives null.
    for (IItem* item : allItems)
        if (visibleIndex-- == 0) return item;
    return nullptr;
}

void ScrollListEnhancement::ForceCallItemShow() {
    if (!onItemShow) return;
    int dataIndex = currentItemStartIndex;
    for (IItem* item : allItems)
        onItemShow(item, dataIndex++);
}

void ScrollListEnhancement::ScrollToDataIndexAtListFirst(int dataIndex, float minSpaceToEdge, float scrollTime,
                                                         std::function<void(IItem*)> onComplete) {
    if (!scrollContentRoot) return;
    platform::Transform* content = scrollContentRoot->transform();
    // An earlier scroll would otherwise keep pulling the content towards its own target.
    platform::Tweens::Kill(content);
    const platform::Vector2 p = GetItemPosition(dataIndex);
    const float d = std::max(space, std::max(minSpaceToEdge, 0.0f));
    const float z = content->LocalPosition().z;
    platform::Vector3 target;
    switch (layout) {
        case Layout::LeftToRight:
            target = {d - p.x, 0.0f, z};
            break;
        case Layout::TopToDown:
            // For item 3 at y -370 and d = 20, the target is 370 - 20 = 350, which leaves the item
            // 20 below the top of the view.
            target = {0.0f, -p.y - d, z};
            break;
        default:
            throw std::logic_error("layout " + LayoutName(layout) + " not implemented");
    }
    platform::Tweens::LocalMove(content, target, scrollTime)
        .SetEase(platform::Ease::InOutCubic)
        .OnComplete([this, dataIndex, onComplete = std::move(onComplete)] {
            if (!onComplete) return;
            // The tween lands after this frame's list update: bring the items up to date so the target is live.
            UpdateItems();
            // Turns the data index into a place in the live list. In the example above, a content
            // y of 350 makes 2 the first index, so item 3 is at place 1. An index outside the
            // window gives null.
            onComplete(GetVisibleItem(dataIndex - currentItemStartIndex));
        });
}

platform::Task<ScrollListEnhancement::IItem*> ScrollListEnhancement::ScrollToDataIndexAtListFirstAsync(
    int dataIndex, float minSpaceToEdge, float scrollTime) {
    platform::CompletionSource<IItem*> done;
    // The callback's item, null included, becomes the result of the awaited task.
    ScrollToDataIndexAtListFirst(dataIndex, minSpaceToEdge, scrollTime,
                                 [done](IItem* item) { done.TrySetResult(item); });
    co_return co_await done.Task();
}

}  // namespace game

namespace game {

void ScrollListEnhancement::Padding::Describe(platform::FieldSet<Padding>& f) {
    f.Field("left", &Padding::left)
        .Field("top", &Padding::top)
        .Field("right", &Padding::right)
        .Field("bottom", &Padding::bottom);
}

// Settings and references are described; the count, the window start, the live list and the pool
// are runtime state.
void ScrollListEnhancement::Describe(platform::FieldSet<ScrollListEnhancement>& f) {
    f.Field("itemSize", &ScrollListEnhancement::itemSize)
        .Field("layout", &ScrollListEnhancement::layout)
        .Field("padding", &ScrollListEnhancement::padding)
        .Field("space", &ScrollListEnhancement::space)
        .Field("scrollViewRoot", &ScrollListEnhancement::scrollViewRoot)
        .Field("scrollContentRoot", &ScrollListEnhancement::scrollContentRoot)
        .Field("listTemplateRectTransform", &ScrollListEnhancement::listTemplateRectTransform);
}

}  // namespace game
