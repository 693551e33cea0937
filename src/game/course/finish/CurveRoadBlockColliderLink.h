#pragma once

#include "game/course/finish/CurveRoadBlock.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

// Stand-in until the time-attack finish lands: on each collider of a score block, the block it belongs to.
class CurveRoadBlockColliderLink final : public platform::Behaviour {
public:
    CurveRoadBlock* Owner() const { return owner; }
    void SetOwner(CurveRoadBlock* value) { owner = value; }

    static void Describe(platform::FieldSet<CurveRoadBlockColliderLink>& f);

private:
    platform::ObjectRef<CurveRoadBlock> owner;
};

}  // namespace game
