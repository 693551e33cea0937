#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {

// Clips its subtree to its rectangle: nothing outside it is drawn or hit (a scroll view's viewport).
class RectMask2D : public Behaviour {
public:
    static void Describe(FieldSet<RectMask2D>&);
};

// A mask shaped by the graphic on its object; hits are clipped to that rectangle. `showMaskGraphic` false keeps
// the graphic itself from being drawn (it still masks).
class Mask : public Behaviour {
public:
    static void Describe(FieldSet<Mask>& f);
    bool showMaskGraphic = true;
};

}  // namespace platform
