#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/GameUIFormLogic.h"
#include "game/ui/UISystem.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"
#include "platform/ui/events/EventTrigger.h"

namespace platform {
class Camera;
class GameObject;
class Graphic;
class Material;
}  // namespace platform

namespace game {

// The one entry the game uses for forms: open (with a callback or awaited), query and close by form type; the UI
// camera; the grey material; the black mask and its full-screen input block; pointer listeners. Everything that
// needs the form system does nothing, or returns null or false, while it is absent.
class UIUtility {
public:
    using OpenCallback = UISystem::OpenCallback;
    using EventCallback = platform::EventTrigger::TriggerEvent::Listener;

    // The camera of the UI; null before registration (or once it is destroyed).
    static platform::Camera* UICamera() { return uiCamera.Get(); }
    // Its render-pipeline data (render type, stack) lives on the camera itself.
    static platform::Camera* UICameraData() { return uiCameraData.Get(); }
    // Throws "不能重复设置ui camera,全局使用一个" while a camera is registered.
    static void SetUiCamera(platform::Camera* camera);

    static void OpenForm(int formType, OpenCallback onComplete, std::any userData);
    static void OpenForm(int formType, std::any userData = {});
    static void OpenFormInQueue(int formType, OpenCallback onComplete, std::any userData);
    static void OpenFormInQueue(int formType, std::any userData = {});

    // Completes with the opened form (its OnOpen has run), inside the call for a reused form. Fails with the
    // open's error (a duplicate, an unknown type, a form asset that did not load).
    static platform::Task<GameUIFormLogic*> OpenFormAsync(int formType, std::any userData = {});
    template <class T>
    static platform::Task<T*> OpenFormAsync(int formType, std::any userData = {}) {
        GameUIFormLogic* form = co_await OpenFormAsync(formType, std::move(userData));
        co_return dynamic_cast<T*>(form);
    }
    // The form of that type, opening it only when it is neither open nor opening. Joining an open under way, it
    // completes with what that open delivers (the form, or the load's error).
    static platform::Task<GameUIFormLogic*> OpenFormOrWaitingFormOpen(int formType, std::any userData = {});
    template <class T>
    static platform::Task<T*> OpenFormOrWaitingFormOpen(int formType, std::any userData = {}) {
        GameUIFormLogic* form = co_await OpenFormOrWaitingFormOpen(formType, std::move(userData));
        co_return dynamic_cast<T*>(form);
    }
    // Opens nothing: completes once a form of that type is open.
    template <class T>
    static platform::Task<T*> WaitingFormOpen(int formType) {
        GameUIFormLogic* form = co_await WaitFormOpened(formType);
        co_return dynamic_cast<T*>(form);
    }

    static GameUIFormLogic* GetForm(int formType);
    template <class T>
    static T* GetForm(int formType) {
        return dynamic_cast<T*>(GetForm(formType));
    }
    static void CloseForm(int formType);
    static bool IsFormOpened(int formType);
    static bool IsFormOpenedOrOpening(int formType);

    // Adds one new entry of that kind to the object's event trigger (added when missing), every call.
    static void AddEventListener(platform::GameObject* targetUiObject, platform::EventTriggerType eventType,
                                 EventCallback callback);
    // The same on the object's propagating trigger (added when missing), which passes the kinds it has no entry
    // for on to its parent.
    static void AddPropagateEventListener(platform::GameObject* targetUiObject, platform::EventTriggerType eventType,
                                          EventCallback callback);
    static void RemoveAllEventListener(platform::GameObject* targetUiObject);

    // Loads "Shader/UIGray.mat" and keeps it for the run.
    static platform::Task<> LoadGrayMaterialAsync();
    static const std::shared_ptr<platform::Material>& GrayMaterial() { return grayMaterial; }
    // Grey, or back to the default material. Null graphics are ignored.
    static void SetGray(platform::Graphic* uiGraphic, bool isGray);
    static void SetGray(const std::vector<platform::Graphic*>* uiGraphics, bool isGray);

    // Forwarded to the open BlackForm; nothing while it is not open.
    static void ShowBlackMask(float duration);
    static void HideBlackMask(float duration);
    static void EnableFullScreenUIBlock(bool isEnable);
    // The same, then a wait of `duration` seconds on the wall clock (whatever the time scale).
    static platform::Task<> ShowBlackMaskAsync(float duration);
    static platform::Task<> HideBlackMaskAsync(float duration);

    // Forgets the camera and the material (tests that boot the game more than once).
    static void ResetForTests();

private:
    static platform::Task<GameUIFormLogic*> WaitFormOpened(int formType);
    static platform::Task<> WallClockWait(float duration);

    static inline platform::ObjectRef<platform::Camera> uiCamera;
    static inline platform::ObjectRef<platform::Camera> uiCameraData;
    static inline std::shared_ptr<platform::Material> grayMaterial;
};

}  // namespace game
