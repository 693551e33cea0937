/*
 * Turns a sprite, a rectangle and the fill settings into quads or a triangle fan. OnPopulateMesh
 * first fits the rectangle to the sprite's aspect if asked, then tries sliced, tiled and filled in
 * turn; a sliced or tiled image that fails its conditions ends as the single plain quad. Quad
 * emits the upright pieces, while RadialFan uses RayExit to find rim points and At to give them
 * texture coordinates. Texture coordinates are cut in the same proportions as the geometry,
 * starting from the sprite's own region, so an atlas sprite stays within its part of the texture.
 */
#include "platform/ui/graphics/Image.h"

#include "platform/assets/FieldDescription.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = GetRectTransform()) {
        const Vector2 size = sprite->Size();
        // The spread of the anchors: zero on both axes means they meet in a point, and then the
        // size delta is the size itself.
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

namespace {

// Makes a vertex whose texture coordinates follow from where p lies within r. A rectangle with no
// width or height uses 0 for that axis instead of dividing by zero.
UIVertex At(Vector2 p, const Rect& r, const Rect& uv, Color c) {
    const float tx = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    const float ty = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    return {Vector3(p.x, p.y, 0), c, Vector2(uv.x + tx * uv.width, uv.y + ty * uv.height), Vector2()};
}

void Quad(VertexHelper& vh, const Rect& r, const Rect& uv, Color c) {
    const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0), c, Vector2(uv.xMin(), uv.yMin()), Vector2()},
                              {Vector3(r.xMin(), r.yMax(), 0), c, Vector2(uv.xMin(), uv.yMax()), Vector2()},
                              {Vector3(r.xMax(), r.yMax(), 0), c, Vector2(uv.xMax(), uv.yMax()), Vector2()},
                              {Vector3(r.xMax(), r.yMin(), 0), c, Vector2(uv.xMax(), uv.yMin()), Vector2()}};
    vh.AddQuad(quad);
}

// Where a ray from `o` at `degrees` leaves the rectangle (o inside or on its edge).
Vector2 RayExit(Vector2 o, float degrees, const Rect& r) {
    const float a = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(a), dy = std::sin(a);
    // The ray is tested only against the edges it heads for, and the nearest hit is the exit. From
    // (50, 50) in a 100 by 100 rectangle at 45 degrees, both distances are about 70.7, which gives
    // the corner (100, 100). Components within 1e-6 of zero count as parallel to the edge and are
    // skipped, which avoids huge quotients.
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - o.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - o.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - o.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - o.y) / dy);
    return {o.x + dx * t, o.y + dy * t};
}

// A radial fill: the part of the rectangle swept from `start` by `sweep` degrees around `pivot` (negative sweeps
// run clockwise), as a fan through the corners it passes.
void RadialFan(VertexHelper& vh, const Rect& r, const Rect& uv, Color c, Vector2 pivot, float start, float sweep) {
    // Holds the start, at most four corners and the end, so six entries at most.
    float angles[8];
    int n = 0;
    angles[n++] = start;
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    float cornerAngles[4];
    int cornerCount = 0;
    for (const Vector2& k : corners) {
        // A corner that coincides with the pivot has no direction from it, as happens with
        // Radial90.
        if ((k - pivot).SqrMagnitude() < 1e-6f) continue;
        float a = std::atan2(k.y - pivot.y, k.x - pivot.x) * Mathf::Rad2Deg;
        // Into the sweep's range, measured from the start in its direction.
        float d = sweep >= 0.0f ? a - start : start - a;
        // The second fmod is needed because fmod keeps the sign of its argument: a clockwise sweep
        // from 90 to a corner at 180 gives -90, which becomes 270.
        d = std::fmod(std::fmod(d, 360.0f) + 360.0f, 360.0f);
        // Corners exactly on the start or end ray are left out, because those rays add the same
        // points themselves.
        if (d > 0.0f && d < std::fabs(sweep)) cornerAngles[cornerCount++] = d;
    }
    // Corners were gathered in a fixed order, not the order of the sweep; unsorted, the fan's
    // triangles would overlap.
    for (int i = 1; i < cornerCount; ++i)  // at most four
        for (int j = i; j > 0 && cornerAngles[j - 1] > cornerAngles[j]; --j)
            std::swap(cornerAngles[j - 1], cornerAngles[j]);
    // Corners need points of their own: a straight line between two exits on different edges would
    // cut the corner off.
    for (int i = 0; i < cornerCount; ++i)
        angles[n++] = sweep >= 0.0f ? start + cornerAngles[i] : start - cornerAngles[i];
    angles[n++] = start + sweep;
    // Indices count from the vertices already present, so the fan can follow other geometry in the
    // same helper.
    const int centre = vh.CurrentVertCount();
    vh.AddVert(At(pivot, r, uv, c));
    for (int i = 0; i < n; ++i)
        vh.AddVert(At(RayExit(pivot, angles[i], r), r, uv, c));
    for (int i = 0; i + 1 < n; ++i)
        vh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

}  // namespace

void Image::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    // The size checks keep both ratios below free of division by zero.
    if (preserveAspect && sprite && sprite->Width() > 0 && sprite->Height() > 0 && r.width > 0 && r.height > 0) {
        const float spriteRatio = float(sprite->Width()) / float(sprite->Height());
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rt->Pivot();
        // A relatively wider sprite keeps the full width and loses height. A 200 by 100 sprite in
        // a 100 by 100 rectangle gets height 50, and a pivot y of 0.5 moves the bottom up by 25.
        // The pivot thus decides how the spare room is shared.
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
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    const Vector4 border = sprite ? sprite->Border() : Vector4();
    const bool hasBorder = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    if (type == Type::Sliced && sprite && hasBorder) {
        // Nine parts: the borders keep their size (shrunk evenly when the rectangle is smaller than both).
        const float sx = border.x + border.z > r.width ? r.width / (border.x + border.z) : 1.0f;
        // As with sx: borders of 30 and 30 in a height of 40 scale by 2/3 to 20 each, leaving no
        // room for the middle row.
        const float sy = border.y + border.w > r.height ? r.height / (border.y + border.w) : 1.0f;
        const float xs[4] = {r.xMin(), r.xMin() + border.x * sx, r.xMax() - border.z * sx, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + border.y * sy, r.yMax() - border.w * sy, r.yMax()};
        // Texture extent of one sprite pixel. The texture cuts below use the unscaled borders, so
        // a shrunk border still shows its whole strip of the sprite.
        const float tw = uv.width / float(sprite->Width()), th = uv.height / float(sprite->Height());
        const float us[4] = {uv.xMin(), uv.xMin() + border.x * tw, uv.xMax() - border.z * tw, uv.xMax()};
        const float vs[4] = {uv.yMin(), uv.yMin() + border.y * th, uv.yMax() - border.w * th, uv.yMax()};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && !fillCenter) continue;
                // Drops parts without area, such as a side with no border or a middle squeezed out
                // by the borders.
                if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
                Quad(vh, {xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                     {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, color);
            }
        return;
    }
    if (type == Type::Tiled && sprite && sprite->Width() > 0 && sprite->Height() > 0) {
        // Tiles of the sprite's own size from the bottom-left, the last ones cut; a bounded count.
        const float w = float(sprite->Width()), h = float(sprite->Height());
        // The ratio of areas estimates the tile count; above the limit the sprite is drawn as one
        // stretched quad at the end of the method.
        if (r.width / w * (r.height / h) <= 4096.0f) {
            // The small margin keeps rounding in the running sum from adding a sliver of a tile at
            // the far edge.
            for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += h)
                for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += w) {
                    // Geometry and texture are cut alike: with tiles 100 wide in a width of 250,
                    // the third starts at 200, is 50 wide and shows half of the sprite.
                    const float cw = std::min(w, r.xMax() - x), ch = std::min(h, r.yMax() - y);
                    Quad(vh, {x, y, cw, ch}, {uv.x, uv.y, uv.width * cw / w, uv.height * ch / h}, color);
                }
            return;
        }
    }
    if (type == Type::Filled) {
        const float amount = FillAmount();
        if (amount <= 0.0f) return;
        Rect fuv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = r.width * amount;
            // Origin 1 keeps the far end, and any other value fills from the left. The shift must
            // come before r.width is overwritten. With width 200 and amount 0.25, w is 50, x moves
            // by 150 and the texture starts at three quarters.
            if (fillOrigin == 1) {
                r.x += r.width - w;
                fuv.x += uv.width * (1 - amount);
            }
            fuv.width = uv.width * amount;
            r.width = w;
        } else if (fillMethod == FillMethod::Vertical) {
            const float h = r.height * amount;
            if (fillOrigin == 1) {
                r.y += r.height - h;
                fuv.y += uv.height * (1 - amount);
            }
            fuv.height = uv.height * amount;
            // A full radial fill skips the fan and uses the plain quad below.
            r.height = h;
        } else if (amount < 1.0f) {
            // Brings any integer into 0..3, negatives included: -1 becomes 3.
            const int origin = ((fillOrigin % 4) + 4) % 4;
            const float direction = fillClockwise ? -1.0f : 1.0f;
            Vector2 pivot = r.center();
            float start = 0.0f, range = 360.0f;
            if (fillMethod == FillMethod::Radial90) {
                const Vector2 corners[4] = {
                    {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
                // Angles are in degrees, counter-clockwise from the positive x axis. Either
                // direction covers the same quarter from opposite ends: at origin 0, clockwise
                // runs from 90 down to 0 and counter-clockwise from 0 up to 90.
                const float clockwiseStarts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
                pivot = corners[origin];
                range = 90.0f;
                start = fillClockwise ? clockwiseStarts[origin] : clockwiseStarts[origin] - 90.0f;
            } else if (fillMethod == FillMethod::Radial180) {
                const Vector2 edges[4] = {{r.center().x, r.yMin()},
                                          {r.xMin(), r.center().y},
                                          {r.center().x, r.yMax()},
                                          {r.xMax(), r.center().y}};
                // The same scheme for a half turn about the middle of an edge. At origin 0, a
                // clockwise fill of 0.5 sweeps from 180 to 90, which is the left half.
                const float clockwiseStarts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
                pivot = edges[origin];
                range = 180.0f;
                start = fillClockwise ? clockwiseStarts[origin] : clockwiseStarts[origin] - 180.0f;
            } else {
                // A full turn begins at the same ray in both directions, pointing from the centre
                // to the origin's edge.
                const float starts[4] = {-90.0f, 180.0f, 90.0f, 0.0f};
                start = starts[origin];
            }
            RadialFan(vh, r, uv, color, pivot, start, direction * range * amount);
            return;
        }
        Quad(vh, r, fuv, color);
        return;
    }
    Quad(vh, r, uv, color);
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
