/*
 * Makes, silences and destroys copies of effect templates. A copy comes from Instantiate, may be
 * silenced many times by StopClearAndDeactivate, and ends with Destroy; each of these accepts
 * null, so a piece without an effect needs no special case.
 */
#include "game/course/road/CourseFx.h"

#include "platform/assets/ObjectCloner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

platform::ParticleSystem* CourseFx::Instantiate(const platform::ParticleSystem* fxTemplate, platform::Transform* parent,
                                                bool resetLocalPose) {
    if (!fxTemplate) return nullptr;
    const platform::Transform* source = fxTemplate->transform();
    platform::GameObject* copy = platform::ObjectCloner::Instantiate(fxTemplate->gameObject(), parent);
    platform::Transform* t = copy->transform();
    if (resetLocalPose) {
        t->SetLocalPosition(platform::Vector3::zero());
        t->SetLocalRotation(platform::Quaternion::identity());
    } else {
        // Sets the world pose outright, so the copy stands where the template stands whatever the
        // pose of the new parent.
        t->SetPositionAndRotation(source->Position(), source->Rotation());
    }
    platform::ParticleSystem* fx = copy->GetComponent<platform::ParticleSystem>();
    if (fx) fx->ReserveParticles();  // course effects are pooled and played mid-race
    return fx;
}

void CourseFx::StopClearAndDeactivate(platform::ParticleSystem* fx) {
    if (!fx) return;
    // Cleared as well as stopped, so that no old particles reappear when the object is activated
    // again.
    fx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    fx->gameObject()->SetActive(false);
}

void CourseFx::Destroy(platform::ParticleSystem* fx) {
    // Takes the whole object, not just the particle component.
    if (fx) platform::Object::Destroy(fx->gameObject());
}

void CourseFx::SetLayerRecursively(platform::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (platform::Transform* child : object->transform()->Children())
        SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace game
