/*
 * Holds a group's forms top first and tells them when their depth, cover or pause state changes.
 * Adding, removing and refocusing edit the list without renumbering it. Refresh then walks it from
 * the top, works out the state of each form and sends cover and pause callbacks only where a
 * stored flag changes. A Refresh has to follow such an edit before depths and flags match the new
 * order.
 */
#include "platform/framework/UIGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/framework/UIForm.h"

namespace platform {

UIGroup::UIGroup(std::string groupName, int groupDepth, GameObject* helper)
    : name(std::move(groupName)), depth(groupDepth), helperObject(helper) {}

void UIGroup::SetDepth(int value) {
    if (depth == value) return;
    depth = value;
    Refresh();
}

void UIGroup::SetPause(bool value) {
    if (pause == value) return;
    pause = value;
    Refresh();
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (const Info& i : forms)
        if (i.form->SerialId() == serialId) return i.form;
    return nullptr;
}

UIForm* UIGroup::GetUIForm(const std::string& assetName) const {
    for (const Info& i : forms)
        if (i.form->UIFormAssetName() == assetName) return i.form;
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(const std::string& assetName) const {
    std::vector<UIForm*> out;
    for (const Info& i : forms)
        if (i.form->UIFormAssetName() == assetName) out.push_back(i.form);
    return out;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
    std::vector<UIForm*> out;
    out.reserve(forms.size());
    for (const Info& i : forms)
        out.push_back(i.form);
    return out;
}

bool UIGroup::Contains(const UIForm* form) const {
    return std::any_of(forms.begin(), forms.end(), [form](const Info& i) { return i.form == form; });
}

void UIGroup::AddUIForm(UIForm* form) {
    // A new form starts paused and covered, so the refresh resumes and reveals it.
    forms.insert(forms.begin(), Info{form, true, true});
}

void UIGroup::RemoveUIForm(UIForm* form) {
    auto it = std::find_if(forms.begin(), forms.end(), [form](const Info& i) { return i.form == form; });
    if (it == forms.end()) return;
    Info info = *it;
    // Erased before the callbacks, so a callback that asks the group no longer finds the form. The
    // form leaves covered and paused, the state AddUIForm starts from.
    forms.erase(it);
    if (!info.covered) form->OnCover();
    if (!info.paused) form->OnPause();
}

void UIGroup::RefocusUIForm(UIForm* form) {
    auto it = std::find_if(forms.begin(), forms.end(), [form](const Info& i) { return i.form == form; });
    if (it == forms.end()) return;
    // The flags move with the form, so the next Refresh reveals or resumes it only if it was
    // covered or paused.
    Info info = *it;
    forms.erase(it);
    forms.insert(forms.begin(), info);
}

// With A above B above C, where B pauses what it covers, A gets depth 3 and runs uncovered, B gets
// 2 and is covered but runs, and C gets 1 and is covered and paused.
void UIGroup::Refresh() {
    bool pausing = pause;
    bool cover = false;
    int number = static_cast<int>(forms.size());
    // Callbacks may close or open forms of this group: walk a copy and skip what has left.
    const std::vector<Info> snapshot = forms;
    for (const Info& s : snapshot) {
        auto it = std::find_if(forms.begin(), forms.end(), [&](const Info& i) { return i.form == s.form; });
        if (it == forms.end()) continue;
        UIForm* form = it->form;
        form->OnDepthChanged(depth, number--);
        // OnDepthChanged may have changed the list, which can invalidate the iterator, so the form
        // is looked up again.
        it = std::find_if(forms.begin(), forms.end(), [&](const Info& i) { return i.form == form; });
        if (it == forms.end()) continue;
        // Flags first, callbacks after: a callback may change the list.
        if (pausing) {
            const bool doCover = !it->covered, doPause = !it->paused;
            it->covered = it->paused = true;
            if (doCover) form->OnCover();
            if (doPause) form->OnPause();
            continue;
        }
        const bool doResume = it->paused;
        it->paused = false;
        bool doCover = false, doReveal = false;
        if (cover) {
            doCover = !it->covered;
            it->covered = true;
        } else {
            doReveal = it->covered;
            it->covered = false;
            cover = true;
        }
        // Takes effect from the next form down, as this one's flags are already settled. Read
        // before the callbacks, which may change the form.
        if (form->PauseCoveredUIForm()) pausing = true;
        if (doResume) form->OnResume();
        if (doCover) form->OnCover();
        if (doReveal) form->OnReveal();
    }
}

}  // namespace platform
