/*
 * Supplies the shaft transforms that CarSuspensionAnimation turns; there are no setters, and
 * Describe exposes the private references as named fields.
 */
#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

// The two suspension shaft bones of a car model.
class CarSuspensionBone final : public platform::Behaviour {
public:
    // Either shaft may be null; the animation then skips that one.
    platform::Transform* FrontShaft() const { return frontShaft; }
    platform::Transform* BackShaft() const { return backShaft; }

    static void Describe(platform::FieldSet<CarSuspensionBone>& f);

private:
    platform::ObjectRef<platform::Transform> frontShaft;
    platform::ObjectRef<platform::Transform> backShaft;
};

}  // namespace game
