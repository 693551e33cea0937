/*
 * Lets a template list the objects of one group, which SideRoadEntity shows or hides together.
 */
#include "game/course/road/HideGameObjectsAssemble.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void HideGameObjectsAssemble::Describe(platform::FieldSet<HideGameObjectsAssemble>& f) {
    f.Field("hideGameObjects", &HideGameObjectsAssemble::hideGameObjects);
}

}  // namespace game
