#include "game/ui/widgets/EmptyButton.h"

namespace game {

void EmptyButton::OnPopulateMesh(platform::VertexHelper& vh) {
    vh.Clear();
}

}  // namespace game
