#pragma once

#include "game/course/finish/CurveRoadBlock.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

// On each collider of a time-attack score block: the block it belongs to.
class CurveRoadBlockColliderLink final : public platform::Behaviour {
public:
    CurveRoadBlock* Owner() const { return owner; }
    void SetOwner(CurveRoadBlock* value) { owner = value; }

    static void Describe(platform::FieldSet<CurveRoadBlockColliderLink>& f);

private:
    platform::ObjectRef<CurveRoadBlock> owner;
};

}  // namespace game
