/*
 * Declares a sign entity built on three references: the transform it turns, the text it writes and
 * the camera transform it copies. The first two are described by field name, while the last is
 * found again at every show.
 */
#pragma once

#include <string>

#include "game/core/entity/GameEntityLogic.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/text3d/Text3D.h"

namespace platform {
class Text3D;
class Transform;
}  // namespace platform

namespace game {

// A computer driver's floating name sign; it always faces the race camera.
class NameBillboardEntity final : public GameEntityLogic {
public:
    bool NeedEntityComponent() const override { return false; }
    void SetName(const std::string& name);

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    static void Describe(platform::FieldSet<NameBillboardEntity>& f);

private:
    platform::ObjectRef<platform::Transform> billboardTransform;
    platform::ObjectRef<platform::Text3D> nameText;
    // Filled in by OnShow and not by Describe; while it is null, OnUpdate leaves the sign's
    // rotation alone.
    platform::ObjectRef<platform::Transform> targetCameraTransform;
};

}  // namespace game
