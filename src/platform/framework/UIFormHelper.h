#pragma once

namespace platform {

class GameObject;
class UIForm;
class UIGroup;

// Turns an instantiated form template into a framework form, and frees instances the pool lets go.
class UIFormHelper {
public:
    virtual ~UIFormHelper() = default;
    // The form of the instance (its UIForm, added when missing) placed under the group's object at scale one;
    // null when it cannot be one (the open then fails).
    virtual UIForm* CreateUIForm(GameObject* instance, UIGroup* group, void* userData);
    virtual void ReleaseUIForm(GameObject* instance);
};

}  // namespace platform
