#pragma once

#include <memory>

#include "platform/engine/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/graphics/Graphic.h"

namespace platform {

// A texture drawn in the rectangle as it is (a render texture of a 3D view, for one), over `uvRect` of it. The
// texture is set at run time.
class RawImage : public Graphic {
public:
    static void Describe(FieldSet<RawImage>& f);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> t) { texture = std::move(t); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect r) { uvRect = r; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace platform
