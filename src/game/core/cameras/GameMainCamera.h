#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"

namespace game {

// Marks the one camera that renders the 3D world; while it is enabled the user-interface camera draws as an
// overlay on its stack, otherwise the user-interface camera renders by itself.
class GameMainCamera final : public platform::Behaviour {
public:
    // The enabled main camera, or null.
    static GameMainCamera* Current() { return current; }
    platform::Camera* Camera() const { return camera.Get(); }

    // Stacks the user-interface camera on this one and enables it.
    void EnableRendering();
    // Gives the user-interface camera back its own rendering and disables this one (a full-screen form hides
    // the 3D world this way while it is open).
    void DisableRendering();

    // The user-interface camera, once the UI has one (null before).
    static void SetUICamera(platform::Camera* uiCamera) { GameMainCamera::uiCamera = uiCamera; }
    static platform::Camera* UICamera() { return uiCamera.Get(); }

    void Awake() override;
    // Throws when another main camera is current.
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(platform::FieldSet<GameMainCamera>&);

private:
    static inline platform::ObjectRef<GameMainCamera> current;
    static inline platform::ObjectRef<platform::Camera> uiCamera;
    platform::ObjectRef<platform::Camera> camera;
};

}  // namespace game
