/*
 * Shows or hides the decoration groups of a side piece and binds its anchors and groups to the
 * template.
 */
#include "game/course/road/SideRoadEntity.h"

#include "game/course/road/RoadElement.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace game {

void SideRoadEntity::Describe(platform::FieldSet<SideRoadEntity>& f) {
    f.Base<RoadSegmentEntity>()
        .Field("leftAnchor", &SideRoadEntity::leftAnchor)
        .Field("rightAnchor", &SideRoadEntity::rightAnchor)
        .Field("hideGameObjectsAssembles", &SideRoadEntity::hideGameObjectsAssembles);
}

namespace {
void SetGroupActive(const HideGameObjectsAssemble& group, bool active) {
    for (platform::GameObject* go : group.HideGameObjects())
        if (go) go->SetActive(active);
}
}  // namespace

void SideRoadEntity::EnableHideGameObjectAssemble(const std::vector<int>* indices) {
    if (!indices) return;
    // Everything is shown first, so hiding doesn't add up between calls: {0} and then {1} leaves
    // only group 1 hidden. An empty list shows every group.
    for (const HideGameObjectsAssemble& group : hideGameObjectsAssembles)
        SetGroupActive(group, true);
    const int count = static_cast<int>(hideGameObjectsAssembles.size());
    // With three groups, {1, 5, -1} hides group 1 alone. An object listed in both a hidden and a
    // shown group ends up hidden.
    for (int index : *indices)
        if (index >= 0 && index < count)
            SetGroupActive(hideGameObjectsAssembles[static_cast<std::size_t>(index)], false);
}

}  // namespace game
