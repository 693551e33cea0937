#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(FieldSet<RectOffset>& f);
};

// Lines up the active children of its rectangle in a row (or a column), in sibling order, each keeping its
// size: inside the padding, `spacing` apart, the row placed by `childAlignment` (0 upper left ... 8 lower
// right, as text anchors). With force-expand on, the spare length is shared out as equal extra slot length.
// Laid out every frame while enabled (late, before drawing); disabled, it leaves the children where they are.
class LayoutGroup : public Behaviour {
public:
    static void Describe(FieldSet<LayoutGroup>& f);

    // Lays the children out now.
    void Apply();
    void LateUpdate() override { Apply(); }

    RectOffset padding;
    float spacing = 0.0f;
    int childAlignment = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    explicit LayoutGroup(bool isVertical) : vertical(isVertical) {}

private:
    bool vertical;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    static void Describe(FieldSet<HorizontalLayoutGroup>& f);
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    static void Describe(FieldSet<VerticalLayoutGroup>& f);
};

}  // namespace platform
