#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace game {

class FinishRoadScorePlatform;

// On each surface collider of a score platform: which platform it belongs to.
class ScorePlatformColliderOwner final : public platform::Behaviour {
public:
    FinishRoadScorePlatform* Owner() const { return owner; }

    static void Describe(platform::FieldSet<ScorePlatformColliderOwner>& f);

private:
    FinishRoadScorePlatform* owner = nullptr;
};

}  // namespace game
