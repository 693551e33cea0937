#pragma once

#include <memory>

#include "game/core/systems/SystemBase.h"

namespace platform {
class RenderTexture;
}

namespace game {

// Stand-in until water reflections land: exists while the race procedure is current, draws nothing and hands out
// no reflection texture.
class WaterReflectionSystem final : public SystemWithId<WaterReflectionSystem> {
public:
    // The reflection at a water height, or none (reflections are not drawn yet).
    std::shared_ptr<platform::RenderTexture> RequestReflectionTextureAtHeight(float height);
    void ReleaseReflectionTextureAtHeight(float height);

    // Requests not yet released (tests, diagnostics).
    int OpenRequestCount() const { return openRequests; }

private:
    int openRequests = 0;
};

}  // namespace game
