#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// A surface that UI graphics draw on. Root canvases in a screen-space mode cover the screen: the canvas drives
// its own rectangle (the screen size over the scale factor) and its world pose, so that world x and y of every
// element below it are screen pixels (origin bottom-left). That keeps positions of elements in different forms
// comparable, which the reward flights and the guide rely on.
//
// Draw and hit order: the sorting order of the element's sorting canvas (the nearest canvas that is a root or
// overrides sorting), higher on top; within one sorting canvas, later in the hierarchy on top.
class Canvas : public Behaviour {
public:
    static void Describe(FieldSet<Canvas>& f);

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode mode) { renderMode = mode; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float d);
    Camera* WorldCamera() const { return worldCamera; }
    void SetWorldCamera(Camera* camera) { worldCamera = camera; }

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* RootCanvas();
    // The nearest enabled canvas above this one, or null.
    Canvas* ParentCanvas() const;
    // This canvas when it is a root or overrides sorting, else its parent's sorting canvas.
    Canvas* SortingCanvas();
    int EffectiveSortingOrder() { return SortingCanvas()->sortingOrder; }
    // Canvas units per screen pixel's inverse: one canvas unit is ScaleFactor() pixels.
    float ScaleFactor();
    bool IsScreenSpace() { return RootCanvas()->renderMode != RenderMode::WorldSpace; }

    // Re-drives the rectangle and pose of this root canvas from the screen (no-op for nested or world canvases).
    void RefreshRoot();
    // Every enabled canvas (active and enabled), in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases() { return active; }
    static void RefreshAllRoots();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;
    Camera* worldCamera = nullptr;
    static inline std::vector<Canvas*> active;
};

// Scales a root canvas with the screen: a constant factor, or one that keeps a reference resolution, matched
// to the width (0), the height (1) or between them in log space.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    static void Describe(FieldSet<CanvasScaler>& f);

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
};

}  // namespace platform
