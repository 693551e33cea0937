/*
 * Clearing the helper leaves the mesh without vertices, and the clear needs no call to the base
 * class.
 */
#include "game/ui/widgets/EmptyButton.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void EmptyButton::OnPopulateMesh(platform::VertexHelper& vh) {
    vh.Clear();
}

}  // namespace game

namespace game {

void EmptyButton::Describe(platform::FieldSet<EmptyButton>& f) {
    f.Base<platform::Graphic>();
}

}  // namespace game
