#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

class Graphic;

// Clips its subtree to its rectangle: nothing outside it is drawn or hit (a scroll view's viewport).
class RectMask2D : public Behaviour {
public:
    static void Describe(FieldSet<RectMask2D>&);
};

// A mask shaped by the graphic on its object: its subtree is drawn and hit only where that graphic draws (inside
// its mesh, however rotated, where its texture is not transparent: a round sprite masks a disc). Without a graphic
// it clips to its rectangle. `showMaskGraphic` false keeps the graphic itself from being drawn (it still masks).
class Mask : public Behaviour {
public:
    static void Describe(FieldSet<Mask>& f);
    bool showMaskGraphic = true;

    // Texture alpha below this is outside the shape (the renderer's stencil writes use the same cut).
    static constexpr float kAlphaCut = 0.01f;
    // Whether the screen point lies where `shape` draws.
    static bool ShapeContains(Graphic& shape, Vector2 screenPoint);
};

}  // namespace platform
