#pragma once

namespace game::Number {

// A serialisable [min, max] pair of floats.
struct RangeFloat {
    float min = 0.0f;
    float max = 0.0f;

    constexpr RangeFloat() = default;
    constexpr RangeFloat(float min_, float max_) : min(min_), max(max_) {}

    // Uniform in [min, max], from the game's one generator.
    float RandomValue() const;
    // Both ends included.
    bool Contain(float f) const { return min <= f && f <= max; }
};

}  // namespace game::Number
