#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// Probe positions of a scene; baked lighting data is the renderer's business.
class LightProbeGroup final : public Component {
public:
    std::vector<Vector3> probePositions;
    static void Describe(FieldSet<LightProbeGroup>& f);
};

// The scene-wide probe set. After additive scene loads and unloads the probe tetrahedra are rebuilt; ours only
// counts the requests, the renderer does the work.
class LightProbes {
public:
    static void Tetrahedralize() { ++tetrahedralizeCount; }
    static std::uint64_t TetrahedralizeCount() { return tetrahedralizeCount; }

private:
    static inline std::uint64_t tetrahedralizeCount = 0;
};

}  // namespace platform
