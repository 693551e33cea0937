/*
 * Places a new instance under its group's object, resets its scale and makes sure it carries a
 * UIForm; releasing it destroys the object.
 */
#include "platform/framework/UIFormHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/framework/UIForm.h"
#include "platform/framework/UIGroup.h"

namespace platform {

UIForm* UIFormHelper::CreateUIForm(GameObject* instance, UIGroup* group, void*) {
    if (!instance) return nullptr;
    if (group && group->HelperObject()) instance->transform()->SetParent(group->HelperObject()->transform(), false);
    instance->transform()->SetLocalScale(Vector3::one());
    UIForm* form = instance->GetComponent<UIForm>();
    // Reuses a UIForm the template already carries, so no second one is added.
    return form ? form : instance->AddComponent<UIForm>();
}

void UIFormHelper::ReleaseUIForm(GameObject* instance) {
    if (instance) Object::Destroy(instance);
}

}  // namespace platform
