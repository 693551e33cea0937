/*
 * Keeps the record of one open (serial id, asset, group, depth) and passes each lifecycle call on
 * to the logic found on the same object. The logic is looked up once, when a new instance is
 * initialised; without one, the calls do nothing beyond the bookkeeping.
 */
#include "platform/framework/UIForm.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/UIFormLogic.h"

namespace platform {

void UIForm::OnInit(int id, const std::string& assetName, UIGroup* group, bool pauseCovered, bool isNewInstance,
                    void* userData) {
    serialId = id;
    uiFormAssetName = assetName;
    uiGroup = group;
    depthInUIGroup = 0;
    pauseCoveredUIForm = pauseCovered;
    // A reused instance stops here: it takes the new serial id and group but keeps the logic found
    // the first time.
    if (!isNewInstance) return;
    logic = GetComponent<UIFormLogic>();
    if (!logic) {
        Debug::LogWarning("UI form '" + assetName + "' has no form logic.");
        return;
    }
    logic->OnInit(userData);
}

void UIForm::OnRecycle() {
    // Runs before the reset, so the logic can still read the serial id of the open that ended.
    if (logic) logic->OnRecycle();
    serialId = 0;
    depthInUIGroup = 0;
    pauseCoveredUIForm = true;
}

void UIForm::OnOpen(void* userData) {
    if (logic) logic->OnOpen(std::any(userData));
}

void UIForm::OnClose(bool isShutdown, void* userData) {
    if (logic) logic->OnClose(isShutdown, userData);
}

void UIForm::OnPause() {
    if (logic) logic->OnPause();
}

void UIForm::OnResume() {
    if (logic) logic->OnResume();
}

void UIForm::OnCover() {
    if (logic) logic->OnCover();
}

void UIForm::OnReveal() {
    if (logic) logic->OnReveal();
}

void UIForm::OnRefocus(void* userData) {
    if (logic) logic->OnRefocus(userData);
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (logic) logic->OnUpdate(elapseSeconds, realElapseSeconds);
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depth) {
    depthInUIGroup = depth;
    if (logic) logic->OnDepthChanged(uiGroupDepth, depth);
}

}  // namespace platform
