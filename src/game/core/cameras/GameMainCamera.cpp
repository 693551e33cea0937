/*
 * Switches the user-interface camera between overlay and base rendering as the main camera comes
 * and goes. OnEnable claims the shared current slot and OnDisable frees it; EnableRendering and
 * DisableRendering can be called in between without changing which camera is current.
 */
#include "game/core/cameras/GameMainCamera.h"

#include <stdexcept>

#include "platform/assets/FieldDescription.h"

namespace game {

void GameMainCamera::Awake() {
    camera = GetComponent<platform::Camera>();
}

void GameMainCamera::OnEnable() {
    if (!camera) camera = GetComponent<platform::Camera>();
    if (current && current != this) throw std::runtime_error("只能存在一个GameMainCamera");
    current = this;
    EnableRendering();
}

void GameMainCamera::OnDisable() {
    // A second camera refused at enabling must not take the UI camera away from the current one.
    if (current != this) return;
    DisableRendering();
    current = nullptr;
}

void GameMainCamera::EnableRendering() {
    platform::Camera* ui = UICamera();
    if (ui) ui->renderType = platform::CameraRenderType::Overlay;
    platform::Camera* main = camera.Get();
    if (!main) return;
    // Emptied first, so repeated calls do not stack the user-interface camera twice.
    main->cameraStack.clear();
    if (ui) main->cameraStack.emplace_back(ui);
    main->SetEnabled(true);
}

void GameMainCamera::DisableRendering() {
    // Done before the null check, so the interface gets its own rendering back even without a main
    // camera.
    if (platform::Camera* ui = UICamera()) ui->renderType = platform::CameraRenderType::Base;
    platform::Camera* main = camera.Get();
    if (!main) return;
    main->cameraStack.clear();
    main->SetEnabled(false);
}

}  // namespace game

namespace game {

void GameMainCamera::Describe(platform::FieldSet<GameMainCamera>&) {}

}  // namespace game
