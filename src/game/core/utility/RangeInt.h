#pragma once

namespace game::Number {

// A serialisable [min, max] pair of ints; ExtensionUtility::Random draws from it with both ends included.
struct RangeInt {
    int min = 0;
    int max = 0;

    constexpr RangeInt() = default;
    constexpr RangeInt(int min_, int max_) : min(min_), max(max_) {}
};

}  // namespace game::Number
