#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Behaviour;

// What a backend draws, in the order it walks them.
enum class RenderKind : std::uint8_t { Mesh = 0, Particles = 1, Line = 2, Text = 3 };
inline constexpr int kRenderKindCount = 4;

// The enabled renderers of the running game, one list per kind, so a backend walks what is drawn instead of every
// object of the world. Entries join when enabled and leave when disabled or destroyed; removal moves the last entry
// into the gap (no search, no shifting).
class RendererRegistry {
public:
    // `slot` is the caller's own index cell; npos while absent.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    static void Add(RenderKind kind, Behaviour* renderer, std::size_t& slot);
    static void Remove(RenderKind kind, std::size_t& slot);
    // Every renderer counts itself while it exists: each list keeps room for all of them.
    static void Made();
    static void Gone() { --existing; }
    static const std::vector<Behaviour*>& Enabled(RenderKind kind) { return lists[static_cast<int>(kind)].items; }

private:
    struct List {
        std::vector<Behaviour*> items;
        std::vector<std::size_t*> slots;  // parallel to items
    };
    static inline List lists[kRenderKindCount];
    static inline std::size_t existing = 0;
};

}  // namespace platform
