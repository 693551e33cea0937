/*
 * Lets the base image build its mesh first, then overwrites uv1 on vertices 0 to 3 and keeps their
 * other attributes as built.
 */
#include "game/ui/widgets/ImageWithUV2.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void ImageWithUV2::OnPopulateMesh(platform::VertexHelper& vh) {
    platform::Image::OnPopulateMesh(vh);
    // With fewer than four vertices there are no four corners to index.
    if (vh.CurrentVertCount() < 4) return;
    // Corners in quad order: bottom-left, top-left, top-right, bottom-right.
    static constexpr platform::Vector2 kUv1[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        platform::UIVertex v = vh.GetVertex(i);
        v.uv1 = kUv1[i];
        vh.SetVertex(i, v);
    }
}

}  // namespace game

namespace game {

void ImageWithUV2::Describe(platform::FieldSet<ImageWithUV2>& f) {
    f.Base<platform::Image>();
}

}  // namespace game
