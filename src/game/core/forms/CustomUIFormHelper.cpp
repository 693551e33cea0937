/*
 * Attaches a form instance to its group and returns its GameUIForm, or null without an instance.
 */
#include "game/core/forms/CustomUIFormHelper.h"

#include "game/core/forms/GameUIForm.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/UIGroup.h"

namespace game {

platform::UIForm* CustomUIFormHelper::CreateUIForm(platform::GameObject* instance, platform::UIGroup* group, void*) {
    if (!instance) return nullptr;
    // Passing false keeps the local placement, so the instance sits relative to its group.
    if (group && group->HelperObject()) instance->transform()->SetParent(group->HelperObject()->transform(), false);
    instance->transform()->SetLocalScale(platform::Vector3::one());
    // A form already on the instance is reused, so no second one is added.
    if (auto* form = instance->GetComponent<GameUIForm>()) return form;
    return instance->AddComponent<GameUIForm>();
}

}  // namespace game
