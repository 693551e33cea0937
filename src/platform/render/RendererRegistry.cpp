/*
 * Keeps a dense list of enabled renderers per kind, with each renderer holding its own index. The
 * registry stores the address of that index cell, so the cell must not move while registered.
 */
#include "platform/render/RendererRegistry.h"

#include "platform/engine/RoomForAll.h"

namespace platform {

void RendererRegistry::Made() {
    ++existing;
    for (List& list : lists) {
        RoomForAll(list.items, existing);
        RoomForAll(list.slots, existing);
    }
}

void RendererRegistry::Add(RenderKind kind, Behaviour* renderer, std::size_t& slot) {
    if (slot != npos) return;
    List& list = lists[static_cast<int>(kind)];
    slot = list.items.size();
    list.items.push_back(renderer);
    list.slots.push_back(&slot);
}

void RendererRegistry::Remove(RenderKind kind, std::size_t& slot) {
    if (slot == npos) return;
    List& list = lists[static_cast<int>(kind)];
    const std::size_t last = list.items.size() - 1;
    // Removing slot 1 of four moves entry 3 there and writes 1 into its owner's cell, so list
    // order is not kept.
    if (slot != last) {
        list.items[slot] = list.items[last];
        list.slots[slot] = list.slots[last];
        *list.slots[slot] = slot;
    }
    list.items.pop_back();
    list.slots.pop_back();
    slot = npos;
}

}  // namespace platform
