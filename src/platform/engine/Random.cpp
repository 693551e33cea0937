/*
 * Maps draws of the shared generator onto a range by remainder; a call takes one draw, except the
 * integer form on an empty range.
 */
#include "platform/engine/Random.h"

namespace platform {

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 random bits over [0, 2^24] inclusive gives both ends.
    std::uint32_t bits = engine()() % ((1u << 24) + 1u);
    float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span may not fit an int: -2000000000 to 2000000000 spans
    // 4000000000.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(engine()() % span));
}

}  // namespace platform
