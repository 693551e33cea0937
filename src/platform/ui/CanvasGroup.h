#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {

class GameObject;

// Alpha, interactability and hit blocking for a whole subtree. Groups combine up the hierarchy until one that
// ignores its parents; a disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    static void Describe(FieldSet<CanvasGroup>& f);

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }

    // Product of the alphas of the groups over `object` (itself included).
    static float GroupAlpha(const GameObject* object);
    // False when a group over `object` does not block raycasts: its graphics let hits through.
    static bool GroupsBlockRaycasts(const GameObject* object);
    // False when a group over `object` is not interactable.
    static bool GroupsAllowInteraction(const GameObject* object);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace platform
