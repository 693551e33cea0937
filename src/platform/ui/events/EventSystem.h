#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/PointerEventData.h"

namespace platform {

// Turns pointer input into UI events on what the pointer hits (see UIRaycaster for the hit order):
//   press: enter, pointer down (to the nearest down handler; else the press goes to the nearest click
//          handler), initialise-potential-drag on the nearest drag handler;
//   move:  exit and enter as the hit changes; once the pointer has moved `PixelDragThreshold()` pixels from
//          where it pressed, begin-drag, then a drag on every move. When the drag handler is not the pressed
//          object, the pressed object gets its pointer up at the drag's start and no click;
//   release: pointer up to the pressed object (wherever the pointer now is), a click when the release is over
//          the same click handler and the press is still eligible, else a drop on what is under the pointer,
//          then end-drag, then exit.
// Input is queued by injection (tests, the autoplay finger; a mouse later) and processed in the frame's input
// phase, one injected event after another. Fingers are told apart by pointer id.
class EventSystem : public Behaviour {
public:
    static constexpr int kDefaultDragThreshold = 10;
    // Presses of the same object closer together than this count as a multiple click.
    static constexpr double kMultiClickSeconds = 0.3;

    EventSystem();
    ~EventSystem() override;

    // The enabled event system, or null.
    static EventSystem* Current() { return current; }

    // Queue input for the current event system (ignored without one).
    static void InjectPointerDown(int pointerId, Vector2 screenPosition);
    static void InjectPointerMove(int pointerId, Vector2 screenPosition);
    static void InjectPointerUp(int pointerId, Vector2 screenPosition);

    void QueuePointerDown(int pointerId, Vector2 screenPosition) {
        queue.push_back({Kind::Down, pointerId, screenPosition});
    }
    void QueuePointerMove(int pointerId, Vector2 screenPosition) {
        queue.push_back({Kind::Move, pointerId, screenPosition});
    }
    void QueuePointerUp(int pointerId, Vector2 screenPosition) {
        queue.push_back({Kind::Up, pointerId, screenPosition});
    }

    int PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    // The state of a pointer seen before, or null. Kept for the whole run.
    PointerEventData* GetPointerEventData(int pointerId) const;
    bool IsPointerPressed(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;
    std::size_t PendingInputCount() const { return queue.size(); }

    // Processes the queued input now (the loop's input phase calls it).
    void ProcessInput();

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Kind : std::uint8_t { Down, Move, Up };
    struct Input {
        Kind kind;
        int pointerId;
        Vector2 position;
    };
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
    };

    Pointer& GetOrCreate(int pointerId);
    void UpdatePosition(Pointer& p, Vector2 position);
    void Press(Pointer& p);
    void Release(Pointer& p);
    void Drag(Pointer& p);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    static void SetPointerPress(PointerEventData& data, GameObject* press);

    static inline EventSystem* current = nullptr;
    std::vector<Input> queue;
    std::vector<Input> processing;
    std::map<int, std::unique_ptr<Pointer>> pointers;
    int pixelDragThreshold = kDefaultDragThreshold;
    std::uint64_t hookId = 0;
};

}  // namespace platform
