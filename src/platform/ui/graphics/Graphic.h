#pragma once

#include <memory>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/VertexHelper.h"

namespace platform {

class Canvas;
class Material;
class RectTransform;

// Something a canvas draws: a colour (with alpha), an optional material (null draws with the default UI
// material) and whether it is a target of pointer hits. Enabled graphics on active objects are known to the
// hit tests.
class Graphic : public Behaviour {
public:
    static void Describe(FieldSet<Graphic>& f);

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> m) { material = std::move(m); }

    // The nearest enabled canvas over this graphic, or null.
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const;

    // Builds the mesh the renderer draws: OnPopulateMesh, in the graphic's local space.
    void BuildMesh(VertexHelper& vh) {
        vh.Clear();
        OnPopulateMesh(vh);
    }

    // Enabled graphics on active objects.
    static const std::vector<Graphic*>& ActiveGraphics() { return active; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Default: one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

    Color color = Color::white();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

private:
    static inline std::vector<Graphic*> active;
};

}  // namespace platform
