#pragma once

namespace game {

// A surface that lowers a car's top speed by wheel size (water, mud).
class ICarDecelerator {
public:
    virtual ~ICarDecelerator() = default;
    // The decrease at the smallest and at the largest wheel size.
    virtual float MINWheelSizeMaxSpeedDecrease() const = 0;
    virtual float MAXWheelSizeMaxSpeedDecrease() const = 0;
};

}  // namespace game
