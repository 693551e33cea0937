#pragma once

#include <functional>
#include <list>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tasks/Task.h"
#include "platform/ui/RectTransform.h"

namespace game {

// A recycling scroll list: only the items in view are alive, laid out from the content's top-left corner. The
// owner binds callbacks for a new item view, an item shown for a data index and an item hidden from one.
class ScrollListEnhancement final : public platform::Behaviour {
public:
    enum class Layout { TopToDown = 0, LeftToRight = 1 };

    struct Padding {
        static void Describe(platform::FieldSet<Padding>& f);
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    // What every list item view's component implements.
    class IItem {
    public:
        virtual ~IItem() = default;
        virtual platform::RectTransform* RootRectTransform() const = 0;
    };

    using ItemCreated = std::function<void(IItem* item)>;
    using ItemShow = std::function<void(IItem* item, int dataIndex)>;
    using ItemHide = std::function<void(IItem* item, int dataIndex)>;

    static void Describe(platform::FieldSet<ScrollListEnhancement>& f);

    void BindCallback(ItemCreated onCreated, ItemShow onShow, ItemHide onHide);
    // Sizes the content for `count` items and brings the live items up to date at once.
    void RefreshItemCount(int count);
    // The live item at that place (0 = the first live one), or null.
    IItem* GetVisibleItem(int visibleIndex) const;
    // Calls the show callback again for every live item, in order.
    void ForceCallItemShow();
    // Scrolls the content so that the item of `dataIndex` stands max(space, minSpaceToEdge) from the list's
    // leading edge; then hands that item (live by then) to `onComplete`.
    void ScrollToDataIndexAtListFirst(int dataIndex, float minSpaceToEdge, float scrollTime,
                                      std::function<void(IItem*)> onComplete);
    platform::Task<IItem*> ScrollToDataIndexAtListFirstAsync(int dataIndex, float minSpaceToEdge, float scrollTime);

    const std::list<IItem*>& AllItems() const { return allItems; }
    int ItemCount() const { return itemCount; }
    int CurrentItemStartIndex() const { return currentItemStartIndex; }
    Layout GetLayout() const { return layout; }
    platform::RectTransform* ScrollContentRoot() const { return scrollContentRoot; }
    platform::RectTransform* ScrollViewRoot() const { return scrollViewRoot; }

    // Where the item of data index i lies in the content (its top-left corner).
    platform::Vector2 GetItemPosition(int dataIndex) const;

    void Awake() override;
    void Update() override;

private:
    int GetFirstVisibleIndex() const;
    int GetLastVisibleIndex() const;
    void UpdateItems();
    IItem* SpawnItem();
    void ReleaseItem(IItem* item);
    void PlaceItem(IItem* item, int dataIndex);

    platform::Vector2 itemSize{100.0f, 100.0f};
    Layout layout = Layout::TopToDown;
    Padding padding;
    float space = 0.0f;
    platform::ObjectRef<platform::RectTransform> scrollViewRoot;
    platform::ObjectRef<platform::RectTransform> scrollContentRoot;
    platform::ObjectRef<platform::RectTransform> listTemplateRectTransform;

    int itemCount = 0;
    int currentItemStartIndex = 0;
    std::list<IItem*> allItems;
    std::vector<IItem*> itemPool;
    ItemCreated onItemCreated;
    ItemShow onItemShow;
    ItemHide onItemHide;
};

}  // namespace game
