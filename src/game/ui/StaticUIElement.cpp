#include "game/ui/StaticUIElement.h"

namespace game {

void StaticUIElement::OnInit(void*) {
    cacheTransform = transform();
}

}  // namespace game
