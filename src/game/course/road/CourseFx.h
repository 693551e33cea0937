#pragma once

namespace platform {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace game {

// Effect copies of the course: the templates are inactive effect objects inside the piece's asset.
class CourseFx {
public:
    // A copy of `fxTemplate` under `parent` at the template's world pose (null without a template). With
    // `resetLocalPose` its local position and rotation are zeroed (the scale stays).
    static platform::ParticleSystem* Instantiate(const platform::ParticleSystem* fxTemplate,
                                                 platform::Transform* parent, bool resetLocalPose);
    // Stops the effect and its children, clears them, and deactivates the object.
    static void StopClearAndDeactivate(platform::ParticleSystem* fx);
    static void Destroy(platform::ParticleSystem* fx);
    // The object and everything under it.
    static void SetLayerRecursively(platform::GameObject* object, int layer);
};

}  // namespace game
