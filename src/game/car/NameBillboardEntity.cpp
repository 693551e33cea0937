/*
 * Writes a name on a text object and turns the sign with the race camera. Initialising puts the
 * text on the UI layer, showing picks up the camera's transform, and each update copies that
 * transform's rotation to the sign. The overrides run the base class first.
 */
#include "game/car/NameBillboardEntity.h"

#include "platform/assets/FieldDescription.h"

#include "game/core/GameLayer.h"
#include "game/course/cameras/CameraManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/text3d/Text3D.h"

namespace game {

void NameBillboardEntity::SetName(const std::string& name) {
    if (nameText) nameText->SetText(name);
}

void NameBillboardEntity::OnInit(void* userData) {
    GameEntityLogic::OnInit(userData);
    if (nameText) nameText->gameObject()->SetLayer(GameLayer::UI);
}

void NameBillboardEntity::OnShow(void* userData) {
    GameEntityLogic::OnShow(userData);
    // The camera is looked up once per show, so one that becomes current later is picked up only
    // at the next show. Without a manager or a camera the target is cleared, and the sign keeps
    // the rotation it has.
    CameraManager* cameras = CameraManager::Current();
    platform::Camera* camera = cameras ? cameras->Camera() : nullptr;
    targetCameraTransform = camera ? camera->transform() : nullptr;
}

void NameBillboardEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    GameEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // Copying the rotation, rather than aiming at the camera's position, keeps the sign parallel
    // to the screen even near its edge.
    if (platform::Transform* target = targetCameraTransform.Get(); target && billboardTransform)
        billboardTransform->SetRotation(target->Rotation());
}

}  // namespace game

namespace game {

void NameBillboardEntity::Describe(platform::FieldSet<NameBillboardEntity>& f) {
    f.Field("billboardTransform", &NameBillboardEntity::billboardTransform)
        .Field("nameText", &NameBillboardEntity::nameText);
}

}  // namespace game
