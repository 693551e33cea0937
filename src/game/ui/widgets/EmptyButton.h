#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/ui/graphics/Graphic.h"

namespace game {

// A graphic that draws nothing but still takes pointer hits: an invisible tap (or touch) catcher.
class EmptyButton final : public platform::Graphic {
public:
    static void Describe(platform::FieldSet<EmptyButton>& f);

protected:
    void OnPopulateMesh(platform::VertexHelper& vh) override;
};

}  // namespace game
