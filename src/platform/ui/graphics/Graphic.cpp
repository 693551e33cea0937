/*
 * Gives UI elements their shared base: the search for a canvas, a default mesh of one coloured
 * quad, and a static list of enabled graphics. OnEnable puts the object on that list, and
 * OnDisable and OnDestroy take it off.
 */
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Canvas* Graphic::GetCanvas() const {
    // The walk starts at the graphic's own object and passes over disabled canvases, so one
    // further up can be the result.
    for (GameObject* go = gameObject(); go; go = go->Parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Rect r = rt->GetRect();
    const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0), color, Vector2(0, 0), Vector2()},
                              {Vector3(r.xMin(), r.yMax(), 0), color, Vector2(0, 1), Vector2()},
                              {Vector3(r.xMax(), r.yMax(), 0), color, Vector2(1, 1), Vector2()},
                              {Vector3(r.xMax(), r.yMin(), 0), color, Vector2(1, 0), Vector2()}};
    vh.AddQuad(quad);
}

void Graphic::OnEnable() {
    // The search keeps a repeated enable from listing the graphic twice.
    if (std::find(active.begin(), active.end(), this) == active.end()) active.push_back(this);
}

void Graphic::OnDisable() {
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

void Graphic::OnDestroy() {
    // Harmless after an earlier OnDisable, since erasing an absent pointer changes nothing; it
    // keeps the list from holding a destroyed graphic.
    OnDisable();
}

}  // namespace platform

namespace platform {

void Graphic::Describe(FieldSet<Graphic>& f) {
    f.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace platform
