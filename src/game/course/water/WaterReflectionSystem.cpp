#include "game/course/water/WaterReflectionSystem.h"

namespace game {

std::shared_ptr<platform::RenderTexture> WaterReflectionSystem::RequestReflectionTextureAtHeight(float) {
    ++openRequests;
    return nullptr;
}

void WaterReflectionSystem::ReleaseReflectionTextureAtHeight(float) {
    if (openRequests > 0) --openRequests;
}

}  // namespace game
