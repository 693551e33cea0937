#pragma once

#include <array>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/PointerEventData.h"

namespace platform {

// Delivery of UI events to handler behaviours. A handler counts when it is an enabled behaviour on an active
// object. An exception from a handler is logged and the delivery goes on, as for any behaviour callback.
class ExecuteEvents {
public:
    template <typename H>
    using EventFunction = void (*)(H& handler, BaseEventData& eventData);

    // Runs `fn` on every handler H on `target`; true when there was one.
    template <typename H>
    static bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<H> fn) {
        if (!target || !target->ActiveInHierarchy()) return false;
        // Collected before any runs (a handler may change the object's components). A drag runs this every
        // frame: the usual one or two handlers stay off the heap.
        constexpr std::size_t kOnStack = 8;
        std::array<H*, kOnStack> first{};
        std::vector<H*> more;
        std::size_t count = 0;
        for (auto& c : target->Components())
            if (auto* h = dynamic_cast<H*>(c.get()))
                if (auto* b = dynamic_cast<Behaviour*>(h); b && b->IsActiveAndEnabled()) {
                    if (count < kOnStack)
                        first[count] = h;
                    else
                        more.push_back(h);
                    ++count;
                }
        for (std::size_t i = 0; i < count; ++i) {
            H* h = i < kOnStack ? first[i] : more[i - kOnStack];
            auto* b = dynamic_cast<Behaviour*>(h);
            if (!b || !b->IsAlive() || !b->IsActiveAndEnabled()) continue;
            try {
                fn(*h, eventData);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
        return count > 0;
    }

    // True when `target` itself has a handler H.
    template <typename H>
    static bool CanHandle(const GameObject* target) {
        if (!target || !target->ActiveInHierarchy()) return false;
        for (auto& c : target->Components())
            if (auto* h = dynamic_cast<H*>(c.get()))
                if (auto* b = dynamic_cast<Behaviour*>(h); b && b->IsActiveAndEnabled()) return true;
        return false;
    }

    // The nearest object from `root` up the hierarchy with a handler H, or null.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = go->Parent())
            if (CanHandle<H>(go)) return go;
        return nullptr;
    }

    // Sends the event to the nearest handler H from `root` up; returns the object that handled it, or null.
    template <typename H>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData, EventFunction<H> fn) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute<H>(target, eventData, fn);
        return target;
    }

    static void PointerEnter(IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(Pointer(d)); }
    static void PointerExit(IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(Pointer(d)); }
    static void PointerDown(IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(Pointer(d)); }
    static void PointerUp(IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(Pointer(d)); }
    static void PointerClick(IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(Pointer(d)); }
    static void InitializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
        h.OnInitializePotentialDrag(Pointer(d));
    }
    static void BeginDrag(IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(Pointer(d)); }
    static void Drag(IDragHandler& h, BaseEventData& d) { h.OnDrag(Pointer(d)); }
    static void EndDrag(IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(Pointer(d)); }
    static void Drop(IDropHandler& h, BaseEventData& d) { h.OnDrop(Pointer(d)); }
    static void Scroll(IScrollHandler& h, BaseEventData& d) { h.OnScroll(Pointer(d)); }
    static void UpdateSelected(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
    static void Select(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
    static void Deselect(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
    static void Move(IMoveHandler& h, BaseEventData& d) { h.OnMove(d); }
    static void Submit(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
    static void Cancel(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

private:
    static PointerEventData& Pointer(BaseEventData& d) { return static_cast<PointerEventData&>(d); }

    template <typename H>
    static void GetHandlers(GameObject* target, std::vector<H*>& out) {
        if (!target->ActiveInHierarchy()) return;
        for (auto& c : target->Components())
            if (auto* h = dynamic_cast<H*>(c.get()))
                if (auto* b = dynamic_cast<Behaviour*>(h); b && b->IsActiveAndEnabled()) out.push_back(h);
    }
};

}  // namespace platform
