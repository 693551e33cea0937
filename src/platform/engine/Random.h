#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one seedable generator the game draws from, with the engine's range rules.
class Random {
public:
    static void InitState(std::uint32_t seed) { engine().seed(seed); }
    // Inclusive of both ends.
    static float Range(float minInclusive, float maxInclusive);
    // Max exclusive; returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // In [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937& engine() {
        static std::mt19937 e(12345u);
        return e;
    }
};

}  // namespace platform
