#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/events/PointerEventData.h"

namespace game {

// The touch pad under the whole race: the one source of the player's touch and drag input. Each pointer event
// on the pad goes out as a queued game event with the form as sender.
class ControlForm final : public GameUIFormLogicWithId<ControlForm> {
public:
    static void Describe(platform::FieldSet<ControlForm>& f);

    platform::GameObject* TouchPadGameObject() const { return touchPadGameObject; }

    void OnInit(void* userData) override;

private:
    // The events are delivered later in the frame, when the event system's own record of the pointer may have
    // moved on (several moves in one frame): each event carries a copy of the data as it was when it fired.
    platform::PointerEventData* Snapshot(platform::BaseEventData& eventData);

    platform::ObjectRef<platform::GameObject> touchPadGameObject;

    struct PointerSnapshot {
        std::unique_ptr<platform::PointerEventData> data;
        std::int64_t frame = 0;
    };
    std::vector<PointerSnapshot> snapshots;
};

}  // namespace game
