/*
 * Decides whether a point falls on the visible part of a mask's graphic. ShapeContains rebuilds
 * the graphic's mesh, finds the triangle under the point, interpolates its texture coordinates and
 * compares the sampled alpha with kAlphaCut. The helpers pick the texture and sample it on the
 * CPU, so the answer depends on the pixels the texture holds in memory.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"
#include "platform/render/GL.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"

namespace platform {

void RectMask2D::Describe(FieldSet<RectMask2D>&) {}

namespace {

// The texture a mask's graphic shapes itself by: an image's sprite, a raw image's file; null draws opaque.
Texture2D* ShapeTexture(Graphic& g) {
    // An image without a sprite is treated as opaque over its whole mesh. The returned pointer is
    // borrowed.
    if (auto* image = dynamic_cast<Image*>(&g))
        return image->GetSprite() ? image->GetSprite()->Texture().get() : nullptr;
    // A texture of another kind than Texture2D has no pixels to read here, so the cast yields null
    // and the graphic counts as opaque.
    if (auto* raw = dynamic_cast<RawImage*>(&g)) return dynamic_cast<Texture2D*>(raw->GetTexture().get());
    return nullptr;
}

// Sampled as the renderer does: bilinear between texel centres, clamped at the edges (rows from the top, v up).
float AlphaAt(Texture2D* texture, Vector2 uv) {
    if (!texture) return 1.0f;
    const std::vector<std::uint8_t>& rgba = texture->Pixels();
    const int w = texture->width, h = texture->height;
    // Missing or short pixel data also counts as opaque instead of being read out of bounds.
    // Widening before the multiplication keeps large dimensions from overflowing int.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return 1.0f;
    // Texel centres sit at half steps: with a width of 4, u = 0.5 gives 1.5, midway between texels
    // 1 and 2. At v = 1 the row is -0.5, so row -1 is asked for and clamped to 0.
    const float fx = uv.x * static_cast<float>(w) - 0.5f, fy = (1.0f - uv.y) * static_cast<float>(h) - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto alpha = [&](int x, int y) {
        const auto cx = static_cast<std::size_t>(std::clamp(x, 0, w - 1));
        const auto cy = static_cast<std::size_t>(std::clamp(y, 0, h - 1));
        return static_cast<float>(rgba[(cy * static_cast<std::size_t>(w) + cx) * 4 + 3]) / 255.0f;
    };
    const float top = alpha(x0, y0) * (1.0f - tx) + alpha(x0 + 1, y0) * tx;
    const float bottom = alpha(x0, y0 + 1) * (1.0f - tx) + alpha(x0 + 1, y0 + 1) * tx;
    return top * (1.0f - ty) + bottom * ty;
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line a-b the
// point lies.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

bool Mask::ShapeContains(Graphic& shape, Vector2 p) {
    // The one buffer is shared by all calls, so calls must not overlap across threads.
    static VertexHelper mesh;  // kept: hit tests run on every pointer move
    shape.BuildMesh(mesh);
    const Matrix4x4 m = LocalToWorldMatrix(*shape.transform());
    const std::vector<UIVertex>& v = mesh.Vertices();
    const std::vector<int>& t = mesh.Indices();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const UIVertex& a = v[static_cast<std::size_t>(t[i])];
        const UIVertex& b = v[static_cast<std::size_t>(t[i + 1])];
        const UIVertex& c = v[static_cast<std::size_t>(t[i + 2])];
        const Vector3 wa = m.MultiplyPoint3x4(a.position), wb = m.MultiplyPoint3x4(b.position),
                      wc = m.MultiplyPoint3x4(c.position);
        const Vector2 pa(wa.x, wa.y), pb(wb.x, wb.y), pc(wc.x, wc.y);
        const float area = Cross(pa, pb, pc);
        // Collapsed triangles cover nothing, and the weights below divide by this area.
        if (std::fabs(area) < 1e-6f) continue;
        // Barycentric weights, all of one sign inside (either winding).
        const float u = Cross(pb, pc, p) / area, w = Cross(pc, pa, p) / area, z = 1.0f - u - w;
        if (u < 0.0f || w < 0.0f || z < 0.0f) continue;
        const Vector2 uv(a.uv0.x * u + b.uv0.x * w + c.uv0.x * z, a.uv0.y * u + b.uv0.y * w + c.uv0.y * z);
        // The first triangle holding the point settles the result; later triangles that overlap it
        // are not looked at.
        return AlphaAt(ShapeTexture(shape), uv) >= kAlphaCut;
    }
    return false;
}

void Mask::Describe(FieldSet<Mask>& f) {
    f.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace platform
