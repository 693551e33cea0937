#include "platform/ui/graphics/Image.h"

#include "platform/assets/FieldDescription.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = GetRectTransform()) {
        const Vector2 size = sprite->Size();
        const Vector2 a = rt->AnchorMax() - rt->AnchorMin();
        // With stretched anchors the size delta is relative to the parent; set the resulting size.
        if (a.x == 0.0f && a.y == 0.0f) {
            rt->SetSizeDelta(size);
        } else {
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
        }
    }
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    if (preserveAspect && sprite && sprite->Width() > 0 && sprite->Height() > 0 && r.width > 0 && r.height > 0) {
        const float spriteRatio = float(sprite->Width()) / float(sprite->Height());
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rt->Pivot();
        if (spriteRatio > rectRatio) {
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (type == Type::Filled) {
        const float amount = FillAmount();
        if (amount <= 0.0f) return;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = r.width * amount;
            if (fillOrigin == 1) {
                r.x += r.width - w;
                u0 = 1 - amount;
            } else {
                u1 = amount;
            }
            r.width = w;
        } else if (fillMethod == FillMethod::Vertical) {
            const float h = r.height * amount;
            if (fillOrigin == 1) {
                r.y += r.height - h;
                v0 = 1 - amount;
            } else {
                v1 = amount;
            }
            r.height = h;
        }
    }
    const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0), color, Vector2(u0, v0), Vector2()},
                              {Vector3(r.xMin(), r.yMax(), 0), color, Vector2(u0, v1), Vector2()},
                              {Vector3(r.xMax(), r.yMax(), 0), color, Vector2(u1, v1), Vector2()},
                              {Vector3(r.xMax(), r.yMin(), 0), color, Vector2(u1, v0), Vector2()}};
    vh.AddQuad(quad);
}

}  // namespace platform

namespace platform {

void Image::Describe(FieldSet<Image>& f) {
    f.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin);
}

}  // namespace platform
