#pragma once

#include <memory>
#include <vector>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector4.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/RenderPipelineManager.h"

namespace platform {
class Camera;
class GameEventArgs;
class Material;
class RenderTexture;
class Transform;
}  // namespace platform

namespace game {

// Planar reflections for the water surfaces of a race. Waters ask for a reflection at their height while the
// player's car is near; one actor (a render texture and a hidden camera) serves every water within 0.1 of its
// height. Before each scene camera renders, every actor renders that camera's view mirrored about its plane and
// blurs it. Quality levels without water reflections get no texture, and switching to one drops every actor.
// Actors are pooled: made when the system starts and for each water height as the course is placed, parked
// (camera off, texture released, not listed) when their last water lets go, so a race makes none while driving.
class WaterReflectionSystem final : public SystemWithId<WaterReflectionSystem> {
public:
    // Heights within this of an actor's share it, for requests and releases alike.
    static constexpr float HeightTolerance = 0.1f;

    struct ReflectionActor {
        float height = 0.0f;
        std::shared_ptr<platform::RenderTexture> reflectionTexture;
        platform::ObjectRef<platform::Camera> reflectionCamera;
        int refCount = 0;
        bool spare = false;  // made when the system started, for whichever height comes first
    };

    // The reflection at a water height, or none when the quality level has reflections off.
    std::shared_ptr<platform::RenderTexture> RequestReflectionTextureAtHeight(float height);
    // Gives back a reference taken at `height`; the last one parks the actor.
    void ReleaseReflectionTextureAtHeight(float height);
    // Makes sure a parked or listed actor serves `height` (a water placed on the course), at quality levels with
    // reflections.
    void PrepareActorAtHeight(float height);
    // Destroys every actor, listed or parked (the holder of the reflection cameras stays).
    void Clear();
    const std::vector<ReflectionActor>& ReflectionActors() const { return reflectionActors; }

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnQualityLevelChanged(void* sender, const platform::GameEventArgs& e);

    // Renders every actor's mirrored view of `camera` (scene cameras only) and blurs it.
    void BeginCameraRendering(platform::Camera* camera);
    void RenderMirror(platform::Camera& mainCamera, platform::Camera& reflectionCamera, float height);
    void BlurReflectionTexture(platform::RenderTexture& reflectionTexture);

    // Reflection about the horizontal plane y = height.
    static platform::Matrix4x4 GetMirrorMatrix(float height);
    // The water plane in the reflection camera's space (normal, distance), for its oblique near plane.
    static platform::Vector4 GetMirrorPlane(const platform::Camera& reflectionCamera, float height);

private:
    void Subscribe(bool subscribe);
    void DestroyActor(ReflectionActor& actor);
    void MakeParkedActor(float height, bool spare);
    // The index of the actor parked for `height` (not the spare), or the parked count when there is none.
    std::size_t ParkedFor(float height) const;
    // Lists a parked actor for `height`, its texture the screen's size again.
    std::shared_ptr<platform::RenderTexture> TakeParkedActor(std::size_t index, float height);
    static void NameActor(ReflectionActor& actor, float height);
    static void SizeToScreen(platform::RenderTexture& texture);
    // The blur's walk down and up its temporaries, drawing or (`draw` false) only taking them.
    void WalkBlurChain(platform::RenderTexture& reflectionTexture, bool draw);
    platform::Transform* ReflectionCameraParent();

    platform::ObjectRef<platform::Transform> reflectionCameraParent;
    std::vector<ReflectionActor> reflectionActors;
    std::vector<ReflectionActor> parkedActors;
    std::shared_ptr<platform::Material> dualBlurMaterial;
    platform::CameraRenderEvent::HandlerId beginCameraRenderingHandler = 0;
    bool qualitySubscribed = false;
};

}  // namespace game
