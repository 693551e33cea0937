/*
 * Puts a shown wheel model, with its whole hierarchy, on the car layer, since setting the layer of
 * an object alone would not cover its children.
 */
#include "game/car/wheels/WheelEntity.h"

#include "game/core/GameLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {

void SetLayerRecursively(platform::Transform* t, int layer) {
    t->gameObject()->SetLayer(layer);
    // Depth-first walk over the children present at this moment; a child attached later keeps its
    // own layer.
    for (int i = 0; i < t->ChildCount(); ++i)
        SetLayerRecursively(t->GetChild(i), layer);
}

}  // namespace

void WheelEntity::OnShow(void* userData) {
    GameEntityLogic::OnShow(userData);
    SetLayerRecursively(transform(), GameLayer::Car);
}

}  // namespace game
