#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Stand-in until the first-purchase guide lands: exists from level 2 on and guides nothing.
class PurchaseNewCarOrNewPartGuideSystem final : public SystemWithId<PurchaseNewCarOrNewPartGuideSystem> {
public:
    void OnEnable() override {
        SystemWithId::OnEnable();
        // Every level load makes one and nothing removes it (the real guide removes itself off its level): the
        // last level's must go, or the registry refuses the second one and, stuck behind it, every system after.
        SystemBase* previous = SystemEntry::GetSystem(StaticId());
        if (previous && previous != this) SystemEntry::RemoveSystem(previous);
    }
};

}  // namespace game
