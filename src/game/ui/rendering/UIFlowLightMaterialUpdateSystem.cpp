/*
 * Moves a light stripe across subscribed UI images by shifting a texture offset on their
 * materials. One position and one pause timer serve all images, so they stay in step and a
 * newcomer joins the sweep midway. Images are held as references, and entries that no longer
 * resolve are dropped during the update.
 */
#include "game/ui/rendering/UIFlowLightMaterialUpdateSystem.h"

#include <algorithm>

#include "platform/assets/FieldDescription.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/graphics/Image.h"

namespace game {

namespace {

// The id is looked up on the first call only and reused in later frames.
int LightTexture() {
    static const int id = platform::Shader::PropertyToID("_LightTexture");
    return id;
}

// Steps straight towards the target without passing it: from (0, 0) to (3, 4) the distance is 5,
// so a step of 1 gives (0.6, 0.8). The zero-length test avoids a division by zero.
platform::Vector2 MoveTowards(platform::Vector2 from, platform::Vector2 to, float maxDistance) {
    const platform::Vector2 d(to.x - from.x, to.y - from.y);
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= maxDistance || length == 0.0f) return to;
    return {from.x + d.x / length * maxDistance, from.y + d.y / length * maxDistance};
}

}  // namespace

void UIFlowLightMaterialUpdateSystem::OnShow(void* userData) {
    SystemEntityLogic::OnShow(userData);
    currentFlowLightPosition = flowLightStartPosition;
}

void UIFlowLightMaterialUpdateSystem::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    SystemEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // The frame that uses up the pause also returns here, so the sweep resumes on the following
    // one.
    if (intervalTimer > 0.0f) {
        intervalTimer -= elapseSeconds;
        return;
    }
    currentFlowLightPosition =
        MoveTowards(currentFlowLightPosition, flowLightEndPosition, flowLightSpeed * elapseSeconds);
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = activeImages.size(); i-- > 0;) {
        platform::Image* image = activeImages[i].Get();
        if (!image) {
            activeImages.erase(activeImages.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Set on the shared material itself: every image drawn with it shows the same stripe.
        if (const auto& material = image->GetMaterial())
            material->SetTextureOffset(LightTexture(), currentFlowLightPosition);
    }
    const platform::Vector2 left(flowLightEndPosition.x - currentFlowLightPosition.x,
                                 flowLightEndPosition.y - currentFlowLightPosition.y);
    // Tested after the materials are updated, so the end position is shown before the sweep jumps
    // back to the start and pauses.
    if (std::sqrt(left.x * left.x + left.y * left.y) < 0.01f) {
        currentFlowLightPosition = flowLightStartPosition;
        intervalTimer = flowLightInterval;
    }
}

// A repeated subscription is ignored, so callers may subscribe on each refresh and one unsubscribe
// is enough.
void UIFlowLightMaterialUpdateSystem::SubscribeImage(platform::Image* image) {
    if (!image) return;
    for (const auto& ref : activeImages)
        if (ref.Get() == image) return;
    activeImages.emplace_back(image);
}

// Null or unknown images are accepted; a null also clears out references that have gone empty.
void UIFlowLightMaterialUpdateSystem::UnsubscribeImage(platform::Image* image) {
    activeImages.erase(std::remove_if(activeImages.begin(), activeImages.end(),
                                      [image](const auto& ref) { return ref.Get() == image; }),
                       activeImages.end());
}

}  // namespace game

namespace game {

// Registers the sweep's settings; its current position, timer and image list are run-time state.
void UIFlowLightMaterialUpdateSystem::Describe(platform::FieldSet<UIFlowLightMaterialUpdateSystem>& f) {
    f.Field("flowLightSpeed", &UIFlowLightMaterialUpdateSystem::flowLightSpeed)
        .Field("flowLightStartPosition", &UIFlowLightMaterialUpdateSystem::flowLightStartPosition)
        .Field("flowLightEndPosition", &UIFlowLightMaterialUpdateSystem::flowLightEndPosition)
        .Field("flowLightInterval", &UIFlowLightMaterialUpdateSystem::flowLightInterval);
}

}  // namespace game
