#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// Greys a group of images (grey material) and texts (the luma of the colour each had when the object awoke).
class UIGrayHandler final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<UIGrayHandler>& f);

    void SetGray(bool isGray);
    const std::vector<platform::ObjectRef<platform::Image>>& Images() const { return images; }
    const std::vector<platform::ObjectRef<platform::Text>>& LabelTexts() const { return labelTexts; }

    void Awake() override;

private:
    std::vector<platform::ObjectRef<platform::Image>> images;
    std::vector<platform::ObjectRef<platform::Text>> labelTexts;
    std::vector<platform::Color> originTextColors;
};

}  // namespace game
