#pragma once

namespace game::Number {

// The bounds an editor allows for a RangeFloat field.
struct RangeFloatAttribute {
    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace game::Number
