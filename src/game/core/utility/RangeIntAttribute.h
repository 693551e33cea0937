#pragma once

namespace game::Number {

// The bounds an editor allows for a RangeInt field.
struct RangeIntAttribute {
    int min = 0;
    int max = 0;
};

}  // namespace game::Number
