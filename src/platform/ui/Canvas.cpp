/*
 * Fits screen-space root canvases to the screen, and works out which canvas governs an element's
 * sorting and scale. Canvases add themselves to a shared list while enabled, and RefreshAllRoots
 * walks it to update the roots. The lookups climb the parents afresh on each call, so a reparented
 * or disabled canvas counts at once.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Blends the width and height ratios as powers of two. For a 1080x1920 reference, a 2160x1920
// screen and a match of 0.5, lw = 1 and lh = 0, giving 2^0.5, about 1.41. Sizes of zero or less
// return 1 before they reach the logarithm, and callers can divide by the result.
float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || w <= 0.0f || h <= 0.0f) return 1.0f;
    const float lw = std::log2(w / referenceResolution.x);
    const float lh = std::log2(h / referenceResolution.y);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(lw + (lh - lw) * m);
}

Canvas* Canvas::ParentCanvas() const {
    for (GameObject* go = gameObject()->Parent(); go; go = go->Parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas())
        c = p;
    return c;
}

// Climbs until a canvas overrides sorting or has no parent canvas, so the nearest override wins
// over those further up.
Canvas* Canvas::SortingCanvas() {
    Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* p = c->ParentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    // Only a scaler on the root counts; one on a nested canvas has no effect here.
    if (auto* scaler = root->GetComponent<CanvasScaler>())
        return scaler->ComputeScaleFactor(float(Screen::Width()), float(Screen::Height()));
    return 1.0f;
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance = d;
    RefreshRoot();
}

void Canvas::RefreshRoot() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float w = float(Screen::Width()), h = float(Screen::Height());
    const float s = ScaleFactor();
    const Vector2 size{w / s, h / s};
    // With both anchors on the same point, the size delta is the rectangle's full size, so the
    // size set below holds whatever the parent's size.
    if (rt->AnchorMin() != Vector2::zero()) rt->SetAnchorMin(Vector2::zero());
    if (rt->AnchorMax() != Vector2::zero()) rt->SetAnchorMax(Vector2::zero());
    if (rt->Pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->SizeDelta() != size) rt->SetSizeDelta(size);
    // Written only when different: every transform write makes physics re-sync poses.
    Transform* t = transform();
    // The pivot is the centre, so half the screen size puts the bottom-left corner at world 0,0.
    // At 1080 pixels wide and s = 2, the rectangle is 540 units, scaled to 1080, and spans 540 -
    // 540 to 540 + 540.
    const Vector3 position{w * 0.5f, h * 0.5f, renderMode == RenderMode::ScreenSpaceCamera ? planeDistance : 0.0f};
    if ((t->Position() - position).SqrMagnitude() > 1e-8f) t->SetPosition(position);
    if (Quaternion::Angle(t->Rotation(), Quaternion::identity()) > 1e-4f) t->SetRotation(Quaternion::identity());
    // A root canvas may still sit under a scaled object that is no canvas. Dividing by that scale
    // keeps the world scale at s: for s = 3 under a parent scale of 2, local is 1.5. A zero parent
    // scale falls back to s to avoid dividing by zero.
    const Vector3 parentScale = t->Parent() ? t->Parent()->LossyScale() : Vector3::one();
    const Vector3 local{parentScale.x != 0.0f ? s / parentScale.x : s, parentScale.y != 0.0f ? s / parentScale.y : s,
                        parentScale.z != 0.0f ? s / parentScale.z : s};
    if ((t->LocalScale() - local).SqrMagnitude() > 1e-10f) t->SetLocalScale(local);
}

void Canvas::RefreshAllRoots() {
    for (std::size_t i = 0; i < active.size(); ++i)
        active[i]->RefreshRoot();
}

// RefreshRoot does nothing without a RectTransform, so one is added before the canvas is first
// enabled.
void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (std::find(active.begin(), active.end(), this) == active.end()) active.push_back(this);
    RefreshRoot();
}

void Canvas::OnDisable() {
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

// The static list holds raw pointers, so the canvas must be out of it before it goes; removing it
// a second time does no harm.
void Canvas::OnDestroy() {
    OnDisable();
}

}  // namespace platform

namespace platform {

void Canvas::Describe(FieldSet<Canvas>& f) {
    f.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("planeDistance", &Canvas::planeDistance);
}

void CanvasScaler::Describe(FieldSet<CanvasScaler>& f) {
    f.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace platform
