/*
 * Turns queued pointer input into events on UI objects. Injected downs, moves and ups go to the
 * current event system's queue, which a hook in the player loop's input phase drains. For each
 * entry handled, the pointer's position is updated and raycast, then hover, press, drag, click and
 * drop events are sent as its kind requires. Each pointer id keeps its own state from press
 * through drag to release, so several fingers can work side by side.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/UIRaycaster.h"

namespace platform {

EventSystem::EventSystem() {
    queue.reserve(16);
    processing.reserve(16);
}

EventSystem::~EventSystem() {
    if (current == this) current = nullptr;
}

void EventSystem::InjectPointerDown(int pointerId, Vector2 screenPosition) {
    if (current) current->QueuePointerDown(pointerId, screenPosition);
}

void EventSystem::InjectPointerMove(int pointerId, Vector2 screenPosition) {
    if (current) current->QueuePointerMove(pointerId, screenPosition);
}

void EventSystem::InjectPointerUp(int pointerId, Vector2 screenPosition) {
    if (current) current->QueuePointerUp(pointerId, screenPosition);
}

// The last one enabled becomes current and gets the injected input; with none current, that input
// is dropped.
void EventSystem::OnEnable() {
    current = this;
    if (PlayerLoop* loop = PlayerLoop::Current())
        hookId = loop->AddHook(LoopPhase::Input, 0, [this] { ProcessInput(); });
}

void EventSystem::OnDisable() {
    if (hookId != 0)
        if (PlayerLoop* loop = PlayerLoop::Current()) loop->RemoveHook(hookId);
    hookId = 0;
    if (current == this) current = nullptr;
}

PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second->data;
}

bool EventSystem::IsPointerPressed(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second->pressed;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it != pointers.end() && static_cast<bool>(it->second->data.pointerEnter);
}

EventSystem::Pointer& EventSystem::GetOrCreate(int pointerId) {
    auto& slot = pointers[pointerId];
    if (!slot) {
        slot = std::make_unique<Pointer>();
        slot->data = PointerEventData(this);
        slot->data.pointerId = pointerId;
    }
    return *slot;
}

// The delta has to be taken before the position is overwritten; the raycast then finds what lies
// under the new position.
void EventSystem::UpdatePosition(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.Reset();
    d.delta = position - d.position;
    d.position = position;
    d.scrollDelta = Vector2::zero();
    d.pointerCurrentRaycast = UIRaycaster::Raycast(position);
}

void EventSystem::ProcessInput() {
    if (queue.empty()) return;
    // Swapping leaves `queue` empty for the handlers, so input they inject waits for the next run
    // instead of growing the list being walked.
    processing.swap(queue);
    for (const Input& in : processing) {
        Pointer& p = GetOrCreate(in.pointerId);
        switch (in.kind) {
            case Kind::Down:
                // A second press of a finger that never lifted: lift it where it was first.
                if (p.pressed) {
                    UpdatePosition(p, p.data.position);
                    Release(p);
                }
                UpdatePosition(p, in.position);
                p.data.delta = Vector2::zero();
                p.pressed = true;
                Press(p);
                break;
            case Kind::Move:
                UpdatePosition(p, in.position);
                HandlePointerExitAndEnter(p.data, p.data.pointerCurrentRaycast.gameObject.Get());
                if (p.pressed) Drag(p);
                break;
            case Kind::Up:
                if (!p.pressed) break;
                UpdatePosition(p, in.position);
                Release(p);
                p.pressed = false;
                break;
        }
    }
    processing.clear();
}

// Returning early on the same object keeps `lastPress`: Release clears a press that Drag may
// already have cleared, and the click count still needs the object remembered there.
void EventSystem::SetPointerPress(PointerEventData& data, GameObject* press) {
    if (data.pointerPress.Get() == press) return;
    data.lastPress = data.pointerPress;
    data.pointerPress = press;
}

// The order matters: hover is brought up to date before the down event, and the click count
// compares with `lastPress` before SetPointerPress overwrites it.
void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    d.eligibleForClick = true;
    d.delta = Vector2::zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    if (d.pointerEnter.Get() != over) HandlePointerExitAndEnter(d, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, d, &ExecuteEvents::PointerDown);
    // Nothing took the down event, so an object that handles clicks becomes the press target;
    // Release clicks only that target.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const double now = Time::UnscaledTime();
    // Time runs from press to press: a second press on the same object within kMultiClickSeconds
    // counts 2, a third 3; another object or a longer wait starts again at 1.
    if (pressed && pressed == d.lastPress.Get())
        d.clickCount = now - d.clickTime < kMultiClickSeconds ? d.clickCount + 1 : 1;
    else
        d.clickCount = 1;
    d.clickTime = now;
    SetPointerPress(d, pressed);
    d.rawPointerPress = over;

    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // The handler may change the event data, for example clear `useDragThreshold` so that the
    // first movement starts the drag.
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d, &ExecuteEvents::InitializePotentialDrag);
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!d.IsPointerMoving() || !d.pointerDrag) return;
    if (!d.dragging) {
        const float t = float(pixelDragThreshold);
        // Compares squared lengths. With a threshold of 10, a move of (6, 8) gives 100 and starts
        // the drag; (6, 7) gives 85 and does not.
        if (d.useDragThreshold && (d.pressPosition - d.position).SqrMagnitude() < t * t) return;
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(), d, &ExecuteEvents::BeginDrag);
        d.dragging = true;
    }
    // A drag handled elsewhere cancels the press.
    if (d.pointerPress.Get() != d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &ExecuteEvents::PointerUp);
        d.eligibleForClick = false;
        SetPointerPress(d, nullptr);
        d.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), d, &ExecuteEvents::Drag);
}

// Sends the up event first, then a click or a drop if one is due, and the end of the drag last, so
// a drop target hears of the drop before the dragged object hears that its drag ended.
void EventSystem::Release(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &ExecuteEvents::PointerUp);
    // A click needs the release over the same click handler as the press. An object that is both
    // pressed and dragged can still get one.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (d.pointerPress && d.pointerPress.Get() == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress.Get(), d, &ExecuteEvents::PointerClick);
    else if (d.pointerDrag && d.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, d, &ExecuteEvents::Drop);
    d.eligibleForClick = false;
    SetPointerPress(d, nullptr);
    d.rawPointerPress.Reset();
    if (d.pointerDrag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(), d, &ExecuteEvents::EndDrag);
    d.dragging = false;
    d.pointerDrag.Reset();
    // A lifted finger hovers nothing.
    HandlePointerExitAndEnter(d, nullptr);
}

namespace {
// Climbs from `a`, so the first match is the deepest object that contains both or is one of them.
// Null when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

// Sends exits from the old object up to the common ancestor, then enters from the new object up to
// it; the ancestor itself hears nothing. Moving between two neighbouring buttons of a panel thus
// exits the first and enters the second, while the panel stays hovered.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter) {
    if (!newEnter || !d.pointerEnter) {
        // Walked as a copy, so a handler that changes `hovered` does not upset the loop.
        auto hovered = d.hovered;
        d.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), d, &ExecuteEvents::PointerExit);
        if (!newEnter) {
            d.pointerEnter.Reset();
            return;
        }
    }
    if (d.pointerEnter.Get() == newEnter) return;
    GameObject* root = CommonRoot(d.pointerEnter.Get(), newEnter);
    if (GameObject* old = d.pointerEnter.Get()) {
        for (GameObject* t = old; t && t != root; t = t->Parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t, d, &ExecuteEvents::PointerExit);
            // Empty references are dropped along with `t`.
            d.hovered.erase(std::remove_if(d.hovered.begin(), d.hovered.end(),
                                           [t](const ObjectRef<GameObject>& h) { return h.Get() == t || !h; }),
                            d.hovered.end());
        }
    }
    d.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != root; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, d, &ExecuteEvents::PointerEnter);
        d.hovered.emplace_back(t);
    }
}

}  // namespace platform
