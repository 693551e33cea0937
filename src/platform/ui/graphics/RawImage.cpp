/*
 * Draws one quad over the rectangle, textured by the part that uvRect selects.
 */
#include "platform/ui/graphics/RawImage.h"

#include "platform/assets/FieldDescription.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Rect r = rt->GetRect();
    const Rect uv = uvRect;
    // Each corner takes the matching corner of uvRect, which is passed on unclamped, so values
    // outside 0..1 reach the mesh as they are.
    const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0), color, Vector2(uv.xMin(), uv.yMin()), Vector2()},
                              {Vector3(r.xMin(), r.yMax(), 0), color, Vector2(uv.xMin(), uv.yMax()), Vector2()},
                              {Vector3(r.xMax(), r.yMax(), 0), color, Vector2(uv.xMax(), uv.yMax()), Vector2()},
                              {Vector3(r.xMax(), r.yMin(), 0), color, Vector2(uv.xMax(), uv.yMin()), Vector2()}};
    vh.AddQuad(quad);
}

}  // namespace platform

namespace platform {

void RawImage::Describe(FieldSet<RawImage>& f) {
    // Only the fields inherited from Graphic are described; the texture and uvRect are not among
    // them.
    f.Base<Graphic>();
}

}  // namespace platform
