#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class FinishRoadScorePlatform;

// On each surface collider of a score platform: which platform it belongs to.
class ScorePlatformColliderOwner final : public platform::Behaviour {
public:
    FinishRoadScorePlatform* Owner() const { return owner; }

    static void Describe(platform::FieldSet<ScorePlatformColliderOwner>& f);

private:
    platform::ObjectRef<FinishRoadScorePlatform> owner;
};

}  // namespace game
