#include "platform/ui/Image.h"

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

}  // namespace platform
