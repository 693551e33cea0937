#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace platform {

class UIFormLogic;
class UIGroup;

// The framework's form: serial id, asset and group of one open instance, forwarding the lifecycle to the
// instance's logic (the UIFormLogic on the same object; a form without one opens but does nothing). The form
// helper adds it to instances that lack it.
class UIForm : public Component {
public:
    int SerialId() const { return serialId; }
    const std::string& UIFormAssetName() const { return uiFormAssetName; }
    GameObject* Handle() const { return gameObject(); }
    UIGroup* GetUIGroup() const { return uiGroup; }
    int DepthInUIGroup() const { return depthInUIGroup; }
    bool PauseCoveredUIForm() const { return pauseCoveredUIForm; }
    UIFormLogic* Logic() const { return logic; }

    virtual void OnInit(int serialId, const std::string& assetName, UIGroup* group, bool pauseCoveredUIForm,
                        bool isNewInstance, void* userData);
    virtual void OnRecycle();
    virtual void OnOpen(void* userData);
    virtual void OnClose(bool isShutdown, void* userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover();
    virtual void OnReveal();
    virtual void OnRefocus(void* userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

protected:
    int serialId = 0;
    std::string uiFormAssetName;
    UIGroup* uiGroup = nullptr;
    int depthInUIGroup = 0;
    bool pauseCoveredUIForm = false;
    UIFormLogic* logic = nullptr;
};

}  // namespace platform
