#pragma once

#include "game/course/finish/CurveRoadBlock.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace game {

// On each collider of a time-attack score block: the block it belongs to.
class CurveRoadBlockColliderLink final : public platform::Behaviour {
public:
    CurveRoadBlock* Owner() const { return owner; }
    void SetOwner(CurveRoadBlock* value) { owner = value; }

    static void Describe(platform::FieldSet<CurveRoadBlockColliderLink>& f);

private:
    CurveRoadBlock* owner = nullptr;
};

}  // namespace game
