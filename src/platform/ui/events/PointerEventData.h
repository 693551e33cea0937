#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class EventSystem;
class Graphic;

// What event handlers receive. `Use()` marks the event handled.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    EventSystem* GetEventSystem() const { return eventSystem; }
    bool Used() const { return used; }
    void Use() { used = true; }
    void Reset() { used = false; }

private:
    EventSystem* eventSystem = nullptr;
    bool used = false;
};

// One hit of a pointer ray: the graphic's object, where it is in the draw order, and the screen point.
struct RaycastResult {
    ObjectRef<GameObject> gameObject;
    ObjectRef<Graphic> graphic;
    int sortingOrder = 0;
    int depth = 0;  // the hit's rank in draw order among this ray's hits, 0 the topmost
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer (a finger or the mouse) as handlers see it. Screen positions are pixels from the
// bottom-left corner. The event system keeps one per pointer id for the whole run, so a pointer to it stays
// valid; it is a plain value and may be copied to keep a snapshot.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    // Objects the pointer is over, pressing, dragging; null when none (or destroyed since).
    ObjectRef<GameObject> pointerEnter;
    ObjectRef<GameObject> pointerPress;
    ObjectRef<GameObject> rawPointerPress;
    ObjectRef<GameObject> pointerDrag;
    ObjectRef<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects entered, innermost first.
    std::vector<ObjectRef<GameObject>> hovered;

    bool eligibleForClick = false;
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    double clickTime = 0.0;  // unscaled seconds of the last press
    int clickCount = 0;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
};

}  // namespace platform
