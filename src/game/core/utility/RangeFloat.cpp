/*
 * Draws a random float between the range's two ends through platform::Random.
 */
#include "game/core/utility/RangeFloat.h"

#include "platform/engine/Random.h"

namespace game::Number {

float RangeFloat::RandomValue() const {
    return platform::Random::Range(min, max);
}

}  // namespace game::Number
