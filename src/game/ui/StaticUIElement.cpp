/*
 * Caches the widget's transform in OnInit, so overrides must call it before using
 * CacheTransform().
 */
#include "game/ui/StaticUIElement.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void StaticUIElement::OnInit(void*) {
    cacheTransform = transform();
}

}  // namespace game

namespace game {

void StaticUIElement::Describe(platform::FieldSet<StaticUIElement>&) {}

}  // namespace game
