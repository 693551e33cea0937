#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/UIFormHelper.h"
#include "platform/framework/UIGroup.h"

namespace platform {

class GameObject;
class ObjectTemplate;
class UIForm;

// The framework's UI component: UI groups by name and depth, forms opened by template asset into a group, each
// open numbered by a serial id (1, 2, 3, ... for the run), and the per-frame update of open forms.
//
// Closed instances are kept in a pool and become reusable at the next framework update. An open that finds a
// free instance of the same asset completes inside the call (no OnInit: the instance keeps its state) and its
// success is announced at once; otherwise the template is loaded and instantiated, OnInit runs on the new
// instance, and the open completes in a later framework update (`LoadLatencyFrames()`), its success announced
// then. A failure (missing or broken template, no form from the helper, an exception from the form's own
// OnInit or renumbering) is announced queued, at the next framework update. Closing a serial id that is still
// loading cancels the open: it never completes.
//
// The pool frees free instances unused for `InstanceExpireTime()` seconds every `InstanceAutoReleaseInterval()`
// seconds (unscaled), then the oldest free ones beyond `InstanceCapacity()`.
class UIComponent : public FrameworkComponent {
public:
    struct OpenUIFormSuccess {
        UIForm* uiForm;
        float duration;
        void* userData;
    };
    struct OpenUIFormFailure {
        int serialId;
        std::string uiFormAssetName;
        std::string uiGroupName;
        bool pauseCoveredUIForm;
        std::string errorMessage;
        void* userData;
    };
    struct CloseUIFormComplete {
        int serialId;
        std::string uiFormAssetName;
        UIGroup* uiGroup;
        void* userData;
    };

    UIComponent();
    ~UIComponent() override;

    // After events and entities, before the procedure.
    int Priority() const override { return 25; }

    void SetUIFormHelper(std::unique_ptr<UIFormHelper> helper);

    bool AddUIGroup(const std::string& name, int depth = 0);
    bool HasUIGroup(const std::string& name) const { return GetUIGroup(name) != nullptr; }
    UIGroup* GetUIGroup(const std::string& name) const;
    int UIGroupCount() const { return static_cast<int>(groups.size()); }
    std::vector<UIGroup*> GetAllUIGroups() const;

    // Returns the open's serial id. Throws std::runtime_error for an empty asset name or an unknown group.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority = 0,
                   bool pauseCoveredUIForm = false, void* userData = nullptr);
    // Closes an open form, or cancels a loading one. Throws std::runtime_error for a serial id that is neither.
    void CloseUIForm(int serialId, void* userData = nullptr);
    void CloseUIForm(UIForm* uiForm, void* userData = nullptr);
    void CloseAllLoadedUIForms(void* userData = nullptr);
    void CloseAllLoadingUIForms();
    // Brings an open form to the top of its group.
    void RefocusUIForm(UIForm* uiForm, void* userData = nullptr);

    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(const std::string& uiFormAssetName) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    // True for a form that is open now.
    bool IsValidUIForm(const UIForm* uiForm) const;

    int LoadLatencyFrames() const { return loadLatencyFrames; }
    void SetLoadLatencyFrames(int frames) { loadLatencyFrames = frames < 1 ? 1 : frames; }
    float InstanceAutoReleaseInterval() const { return autoReleaseInterval; }
    void SetInstanceAutoReleaseInterval(float seconds) { autoReleaseInterval = seconds; }
    int InstanceCapacity() const { return capacity; }
    void SetInstanceCapacity(int value) { capacity = value < 0 ? 0 : value; }
    float InstanceExpireTime() const { return expireTime; }
    void SetInstanceExpireTime(float seconds) { expireTime = seconds; }
    // Instances in the pool, open or not.
    int InstanceCount() const { return static_cast<int>(instances.size()); }
    int FreeInstanceCount(const std::string& uiFormAssetName) const;

    void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FrameworkShutdown() override;

protected:
    // How results are announced; the game routes them through its event component.
    virtual void AnnounceOpenSuccess(const OpenUIFormSuccess& e);
    virtual void AnnounceOpenFailure(const OpenUIFormFailure& e);
    virtual void AnnounceCloseComplete(const CloseUIFormComplete& e);

public:
    // Default announcement targets (used when the announcements are not overridden).
    std::function<void(const OpenUIFormSuccess&)> onOpenUIFormSuccess;
    std::function<void(const OpenUIFormFailure&)> onOpenUIFormFailure;
    std::function<void(const CloseUIFormComplete&)> onCloseUIFormComplete;
    // An open cancelled while its form was loading (a close, or the shutdown) never completes; this hears its user
    // data so the opener can let it go.
    std::function<void(int serialId, void* userData)> onOpenUIFormCancelled;

private:
    struct Instance {
        std::string assetName;
        ObjectRef<GameObject> object;
        UIForm* form = nullptr;
        bool inUse = false;
        double lastUseTime = 0.0;
    };
    struct TemplateRef {
        std::string assetName;
        std::shared_ptr<ObjectTemplate> asset;
        int instances = 0;
    };
    struct Loading {
        int serialId;
        std::string assetName;
        UIGroup* group;
        bool pauseCoveredUIForm;
        void* userData;
        std::int64_t readyFrame;
        double startTime;
        bool cancelled;
    };

    Instance* TakeFree(const std::string& assetName);
    Instance* FindInstance(const UIForm* form);
    void Complete(Loading& loading);
    void InternalOpen(int serialId, const std::string& assetName, UIGroup* group, Instance& instance,
                      bool pauseCoveredUIForm, bool isNewInstance, float duration, void* userData);
    void Fail(int serialId, const std::string& assetName, UIGroup* group, bool pauseCoveredUIForm, std::string error,
              void* userData);
    void InternalClose(UIForm* form, bool isShutdown, void* userData);
    // Marks a loading open cancelled and hands its user data to onOpenUIFormCancelled.
    void CancelLoading(Loading& l);
    void ReleaseInstanceAt(std::size_t index);
    void AutoRelease(float realElapseSeconds);
    UIGroup* FindGroupOf(const UIForm* form) const;

    std::unique_ptr<UIFormHelper> helper;
    std::vector<std::unique_ptr<UIGroup>> groups;
    std::vector<std::unique_ptr<Instance>> instances;
    std::vector<TemplateRef> templates;
    std::vector<Loading> loading;
    std::vector<UIForm*> recycleQueue;
    std::vector<OpenUIFormFailure> queuedFailures;
    std::vector<OpenUIFormFailure> delivering;
    struct Updating {
        UIForm* form;
        int serialId;
    };
    std::vector<Updating> updating;
    int serial = 0;
    int loadLatencyFrames = 1;
    float autoReleaseInterval = 60.0f;
    int capacity = 16;
    float expireTime = 60.0f;
    float releaseTimer = 0.0f;
};

}  // namespace platform
