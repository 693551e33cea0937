#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

class GameObject;
class UIForm;

// A named layer of forms with a depth. The forms of a group are kept newest on top; after every change the group
// renumbers them (1 for the bottom one up to the number of forms for the top one, each told through
// OnDepthChanged), covers the forms below the top one and pauses those below a form that pauses what it covers.
class UIGroup {
public:
    UIGroup(std::string name, int depth, GameObject* helperObject);

    const std::string& Name() const { return name; }
    int Depth() const { return depth; }
    void SetDepth(int value);
    // A paused group pauses all its forms.
    bool Pause() const { return pause; }
    void SetPause(bool value);
    GameObject* HelperObject() const { return helperObject.Get(); }

    int UIFormCount() const { return static_cast<int>(forms.size()); }
    // The top form, or null.
    UIForm* CurrentUIForm() const { return forms.empty() ? nullptr : forms.front().form; }
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& assetName) const;
    std::vector<UIForm*> GetUIForms(const std::string& assetName) const;
    // Top first.
    std::vector<UIForm*> GetAllUIForms() const;

private:
    friend class UIComponent;
    struct Info {
        UIForm* form;
        bool paused;
        bool covered;
    };
    void AddUIForm(UIForm* form);
    void RemoveUIForm(UIForm* form);
    void RefocusUIForm(UIForm* form);
    void Refresh();
    bool Contains(const UIForm* form) const;

    std::string name;
    int depth;
    bool pause = false;
    ObjectRef<GameObject> helperObject;
    std::vector<Info> forms;  // top first
};

}  // namespace platform
