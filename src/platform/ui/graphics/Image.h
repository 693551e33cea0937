#pragma once

#include <memory>

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Sprite.h"

namespace platform {

// A sprite drawn in the rectangle: stretched, sliced, tiled, or filled (a part of it shown by fill amount).
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins by method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90 corners
    // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 and 360 edges Bottom 0, Left 1, Top 2,
    // Right 3.

    static void Describe(FieldSet<Image>& f);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    Type GetType() const { return type; }
    void SetType(Type t) { type = t; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool v) { preserveAspect = v; }
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool v) { fillCenter = v; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod m) { fillMethod = m; }
    // Always within 0..1; larger or smaller values are clamped when set.
    float FillAmount() const { return Mathf::Clamp01(fillAmount); }
    void SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool v) { fillClockwise = v; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int origin) { fillOrigin = origin; }

    // Resizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

protected:
    // A quad over the rectangle (fitted to the sprite's aspect when asked), cut to the fill amount for
    // horizontal and vertical fills. Radial fills are built whole (a renderer concern still to come); an empty
    // fill builds nothing.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
};

}  // namespace platform
