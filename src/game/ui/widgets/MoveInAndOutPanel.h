#pragma once

#include <functional>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/routines/Routine.h"
#include "platform/tween/Ease.h"

namespace game {

// A panel that slides its root between an outside and an inside point. A new move stops the running one, whose
// callback is then never called.
class MoveInAndOutPanel final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<MoveInAndOutPanel>& f);

    // Jumps to the outside point, then slides in.
    void MoveIn(std::function<void()> onComplete = nullptr);
    // Slides out from wherever the root is.
    void MoveOut(std::function<void()> onComplete = nullptr);
    bool IsMoving() const { return isMoving; }

    platform::Transform* RootTransform() const { return rootTransform; }
    platform::Transform* InsidePoint() const { return insidePoint; }
    platform::Transform* OutsidePoint() const { return outsidePoint; }

    void OnDisable() override;

private:
    platform::Routine MoveCoroutine(bool moveIn, std::function<void()> onComplete);

    platform::ObjectRef<platform::Transform> rootTransform;
    platform::ObjectRef<platform::Transform> insidePoint;
    platform::ObjectRef<platform::Transform> outsidePoint;
    float moveInTime = 1.0f;
    platform::Ease moveInEaseType = platform::Ease::OutCubic;
    float moveOutTime = 1.0f;
    platform::Ease moveOutEaseType = platform::Ease::InCubic;
    bool isMoving = false;
};

}  // namespace game
