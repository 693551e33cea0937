/*
 * Answers how the canvas groups on an object and its ancestors affect it. The three queries share
 * one upward walk: alphas multiply, while a single group that refuses raycasts or interaction
 * decides for everything below it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/GameObject.h"

namespace platform {

namespace {
// The walk ends when fn returns false, or after an object with an active group that ignores its
// parents. That object's remaining groups are still visited, so component order does not change
// the result.
template <typename Fn>
void ForEachGroup(const GameObject* object, Fn&& fn) {
    for (const GameObject* go = object; go; go = go->Parent()) {
        bool stop = false;
        for (auto& c : go->Components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            if (!fn(*g)) return;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float a = 1.0f;
    ForEachGroup(object, [&](CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; clamping first keeps an alpha above 1 from
        // brightening what another group dims.
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* object) {
    bool blocks = true;
    ForEachGroup(object, [&](CanvasGroup& g) {
        if (!g.blocksRaycasts) blocks = false;
        // Returning false ends the walk, as no further group can undo the refusal.
        return blocks;
    });
    return blocks;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    bool allow = true;
    ForEachGroup(object, [&](CanvasGroup& g) {
        if (!g.interactable) allow = false;
        return allow;
    });
    return allow;
}

}  // namespace platform

namespace platform {

void CanvasGroup::Describe(FieldSet<CanvasGroup>& f) {
    f.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace platform
