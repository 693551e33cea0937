#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/ui/graphics/Image.h"

namespace game {

// An image whose quad also carries a second set of texture coordinates spanning the whole quad (v from the top),
// so an effect drawn across it ignores where its sprite lies in an atlas. Expects the simple four-vertex quad.
class ImageWithUV2 final : public platform::Image {
public:
    static void Describe(platform::FieldSet<ImageWithUV2>& f);

protected:
    void OnPopulateMesh(platform::VertexHelper& vh) override;
};

}  // namespace game
