#pragma once

#include <any>

#include "platform/engine/Behaviour.h"

namespace platform {

class Transform;
class UIForm;

// The behaviour a form template carries on its root: what the form does between open and close. The framework's
// UI component calls it through the form's UIForm. `OnInit` runs once per instance (closed instances are kept
// and reused); `OnOpen` and `OnClose` on every open and close. Overrides call the base first.
class UIFormLogic : public Behaviour {
public:
    UIForm* GetUIForm() const { return uiForm; }
    Transform* CachedTransform() const { return cachedTransform; }
    // Open (between OnOpen and OnClose).
    bool Available() const { return available; }
    bool Visible() const { return available && visible; }
    // Shows or hides the form's root object; ignored while the form is not open.
    void SetVisible(bool value);

    virtual void OnInit(void* userData);
    virtual void OnRecycle() {}
    // `userData`: what the opener passed (the framework's own open passes its record's pointer).
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, void* userData);
    // A form above with `pauseCoveredUIForm` pauses those below it (they hide), and resumes them when it goes.
    virtual void OnPause();
    virtual void OnResume();
    // Another form of the group is now above this one / no longer is.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    // Brought back to the top of its group.
    virtual void OnRefocus(void* /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // The group renumbered its forms: `depthInUIGroup` runs from 1 (bottom) to the number of forms (top).
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

protected:
    virtual void InternalSetVisible(bool value);

private:
    UIForm* uiForm = nullptr;
    Transform* cachedTransform = nullptr;
    bool available = false;
    bool visible = false;
};

}  // namespace platform
