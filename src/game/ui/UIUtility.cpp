/*
 * Gives the game static access to the form system, looking up UISystem on each call and passing
 * the request on. The awaited opens turn its callbacks into coroutines: the callbacks write a
 * shared state, which the coroutine polls until a form or an error arrives. The UI camera and the
 * grey material are static state shared by all callers, so the camera is registered once and the
 * material has to be loaded before anything is greyed.
 */
#include "game/ui/UIUtility.h"

#include <stdexcept>

#include "game/core/cameras/GameMainCamera.h"
#include "game/core/utility/ResourceUtility.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/widgets/PropagateEventTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/graphics/Graphic.h"

namespace game {

void UIUtility::SetUiCamera(platform::Camera* camera) {
    // The reference reads as null once its camera is destroyed, so a new camera may be registered
    // after that.
    if (uiCamera) throw std::runtime_error("不能重复设置ui camera,全局使用一个");
    uiCamera = camera;
    uiCameraData = camera;
    GameMainCamera::SetUICamera(camera);
}

void UIUtility::OpenForm(int formType, OpenCallback onComplete, std::any userData) {
    if (UISystem* ui = UISystem::Get()) ui->OpenForm(formType, std::move(onComplete), std::move(userData));
}

void UIUtility::OpenForm(int formType, std::any userData) {
    // The null callback becomes an empty std::function, which UISystem tests for before calling.
    OpenForm(formType, nullptr, std::move(userData));
}

void UIUtility::OpenFormInQueue(int formType, OpenCallback onComplete, std::any userData) {
    if (UISystem* ui = UISystem::Get()) ui->OpenFormInQueue(formType, std::move(onComplete), std::move(userData));
}

void UIUtility::OpenFormInQueue(int formType, std::any userData) {
    OpenFormInQueue(formType, nullptr, std::move(userData));
}

platform::Task<GameUIFormLogic*> UIUtility::OpenFormAsync(int formType, std::any userData) {
    // Shared by the coroutine and both callbacks, so a callback can still write to it if the
    // coroutine is gone. The form is held by ObjectRef because it can be destroyed between
    // delivery and the next poll; delivered therefore marks success separately from the pointer.
    struct State {
        platform::ObjectRef<GameUIFormLogic> form;
        bool delivered = false;
        std::string error;
    };
    auto state = std::make_shared<State>();
    if (UISystem* ui = UISystem::Get()) {
        ui->OpenForm(
            formType,
            [state](GameUIFormLogic* form) {
                state->form = form;
                state->delivered = true;
            },
            [state](const std::string& error) { state->error = error.empty() ? "load failed" : error; },
            std::move(userData));
    }
    // For a reused form delivered is already true here, and the loop is skipped without a Yield.
    while (!state->delivered) {
        // A non-empty error is the failure signal, which is why the callback turns an empty
        // message into "load failed"; an empty one would keep the loop waiting.
        if (!state->error.empty()) throw std::runtime_error(state->error);
        co_await platform::Yield();
    }
    co_return state->form;
}

// userData is used only when this call starts the open itself; a form already open or loading
// keeps the data of its first opener.
platform::Task<GameUIFormLogic*> UIUtility::OpenFormOrWaitingFormOpen(int formType, std::any userData) {
    if (GameUIFormLogic* open = GetForm(formType)) co_return open;
    // On its way: joined, so this ends with that open even when a close during the load shuts the form again
    // at once, or with the error when the load fails.
    struct State {
        platform::ObjectRef<GameUIFormLogic> form;
        bool delivered = false;
        std::string error;
    };
    auto state = std::make_shared<State>();
    UISystem* ui = UISystem::Get();
    if (ui && ui->JoinOpeningForm(
                  formType,
                  [state](GameUIFormLogic* form) {
                      state->form = form;
                      state->delivered = true;
                  },
                  [state](const std::string& error) { state->error = error.empty() ? "load failed" : error; })) {
        while (!state->delivered) {
            if (!state->error.empty()) throw std::runtime_error(state->error);
            co_await platform::Yield();
        }
        co_return state->form;
    }
    GameUIFormLogic* form = co_await OpenFormAsync(formType, std::move(userData));
    co_return form;
}

// Polls without a time limit, and a load that fails does not end the wait.
platform::Task<GameUIFormLogic*> UIUtility::WaitFormOpened(int formType) {
    while (!IsFormOpened(formType))
        co_await platform::Yield();
    co_return GetForm(formType);
}

GameUIFormLogic* UIUtility::GetForm(int formType) {
    UISystem* ui = UISystem::Get();
    return ui ? ui->GetForm(formType) : nullptr;
}

void UIUtility::CloseForm(int formType) {
    if (UISystem* ui = UISystem::Get()) ui->CloseForm(formType);
}

bool UIUtility::IsFormOpened(int formType) {
    UISystem* ui = UISystem::Get();
    return ui && ui->IsFormOpened(formType);
}

bool UIUtility::IsFormOpenedOrOpening(int formType) {
    UISystem* ui = UISystem::Get();
    return ui && ui->IsFormOpenedOrOpening(formType);
}

void UIUtility::AddEventListener(platform::GameObject* targetUiObject, platform::EventTriggerType eventType,
                                 EventCallback callback) {
    if (!targetUiObject) return;
    auto* trigger = targetUiObject->GetComponent<platform::EventTrigger>();
    if (!trigger) trigger = targetUiObject->AddComponent<platform::EventTrigger>();
    trigger->AddEntry(eventType, std::move(callback));
}

void UIUtility::AddPropagateEventListener(platform::GameObject* targetUiObject, platform::EventTriggerType eventType,
                                          EventCallback callback) {
    if (!targetUiObject) return;
    auto* trigger = targetUiObject->GetComponent<PropagateEventTrigger>();
    if (!trigger) trigger = targetUiObject->AddComponent<PropagateEventTrigger>();
    trigger->AddEntry(eventType, std::move(callback));
}

void UIUtility::RemoveAllEventListener(platform::GameObject* targetUiObject) {
    if (!targetUiObject) return;
    // Only the entries go; the trigger component stays and is found again by the next
    // AddEventListener.
    if (auto* trigger = targetUiObject->GetComponent<platform::EventTrigger>()) trigger->Triggers().clear();
}

// Until this completes grayMaterial is null, so SetGray with true sets the default material, just
// as false does.
platform::Task<> UIUtility::LoadGrayMaterialAsync() {
    grayMaterial = co_await ResourceUtility::LoadAssetAsync<platform::Material>("Shader/UIGray.mat");
}

void UIUtility::SetGray(platform::Graphic* uiGraphic, bool isGray) {
    if (!uiGraphic) return;
    uiGraphic->SetMaterial(isGray ? grayMaterial : nullptr);
}

void UIUtility::SetGray(const std::vector<platform::Graphic*>* uiGraphics, bool isGray) {
    if (!uiGraphics) return;
    for (platform::Graphic* g : *uiGraphics)
        SetGray(g, isGray);
}

void UIUtility::ShowBlackMask(float duration) {
    // A BlackForm that is closed or still loading gives null here, and the request is dropped, not
    // kept for later.
    if (auto* black = GetForm<BlackForm>(BlackForm::UniqueId())) black->ShowBlackMask(duration);
}

void UIUtility::HideBlackMask(float duration) {
    if (auto* black = GetForm<BlackForm>(BlackForm::UniqueId())) black->HideBlackMask(duration);
}

void UIUtility::EnableFullScreenUIBlock(bool isEnable) {
    if (auto* black = GetForm<BlackForm>(BlackForm::UniqueId())) black->EnableBlock(isEnable);
}

platform::Task<> UIUtility::WallClockWait(float duration) {
    // A zero or negative duration completes without suspending.
    if (duration <= 0.0f) co_return;
    co_await platform::Delay(duration, platform::DelayType::Realtime);
}

platform::Task<> UIUtility::ShowBlackMaskAsync(float duration) {
    // The wait that follows runs its full length even when no BlackForm is open, so the caller's
    // timing does not depend on the mask.
    ShowBlackMask(duration);
    co_await WallClockWait(duration);
}

platform::Task<> UIUtility::HideBlackMaskAsync(float duration) {
    HideBlackMask(duration);
    co_await WallClockWait(duration);
}

void UIUtility::ResetForTests() {
    // With the reference cleared, SetUiCamera accepts a camera again instead of throwing.
    uiCamera.Reset();
    uiCameraData.Reset();
    grayMaterial.reset();
}

}  // namespace game
