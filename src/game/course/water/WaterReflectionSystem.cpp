/*
 * Keeps one mirror camera and texture per water height and renders them just before each scene
 * camera that may show water. Actors move between two lists: parked ones are ready but idle, and
 * listed ones are in use and counted by reference. Waters announce their height while loading,
 * request a texture when active and release it afterwards; the last release parks the actor for
 * reuse. Before a scene camera renders, each listed actor draws the scene mirrored at its height
 * and blurs the result. Switching reflections off by quality, or disabling the system, destroys
 * the actors in both lists.
 */
#include "game/course/water/WaterReflectionSystem.h"

#include <charconv>
#include <cmath>
#include <string>

#include "game/core/Framework.h"
#include "game/core/GameLayer.h"
#include "game/core/cameras/GameMainCamera.h"
#include "game/data/settings/QualitySetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/WaterSetting.h"
#include "game/services/quality/OnQualityLevelChangedEventArgs.h"
#include "game/services/quality/QualitySystem.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/GL.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"

namespace game {

namespace {

// The height as a plain decimal, shortest form ("0", "-0.25").
std::string PlainDecimal(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the returned end.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// A missing quality system or config counts as reflections being on.
bool ReflectionsOffByQuality() {
    const QualitySystem* quality = QualitySystem::Get();
    return quality && quality->CurrentConfig() && !quality->CurrentConfig()->EnableWaterReflection();
}

const Setting::WaterSetting* Settings() {
    return Utility::SettingUtility::WaterSetting();
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= WaterReflectionSystem::HeightTolerance;
}

}  // namespace

// Each call that returns a texture adds one reference, to be given back with
// ReleaseReflectionTextureAtHeight at the same height. Waters within the tolerance share one actor
// and so one render per camera. Returns null when quality turns reflections off.
std::shared_ptr<platform::RenderTexture> WaterReflectionSystem::RequestReflectionTextureAtHeight(float height) {
    if (ReflectionsOffByQuality()) return nullptr;
    for (ReflectionActor& actor : reflectionActors)
        if (Near(actor.height, height)) {
            ++actor.refCount;
            return actor.reflectionTexture;
        }
    // The one parked for this height, else any (a water the course did not announce).
    if (const std::size_t i = ParkedFor(height); i < parkedActors.size()) return TakeParkedActor(i, height);
    // Nothing is parked at all, so an actor is made on the spot. Either way the last parked one is
    // taken, whatever height it was meant for.
    if (parkedActors.empty()) MakeParkedActor(height, false);
    return TakeParkedActor(parkedActors.size() - 1, height);
}

// Returns the list's size when there is no match, which callers test for. Spares are passed over
// because their height is only a placeholder: the one made at 0 is not reserved for a water at 0.
std::size_t WaterReflectionSystem::ParkedFor(float height) const {
    for (std::size_t i = 0; i < parkedActors.size(); ++i)
        if (!parkedActors[i].spare && Near(parkedActors[i].height, height)) return i;
    return parkedActors.size();
}

// Makes sure an actor exists for this height without taking a reference or starting to render.
// Starting with one spare, a water at -0.25 claims it, one at 3 gets a new actor, and a second one
// at 3 finds that actor and adds nothing.
void WaterReflectionSystem::PrepareActorAtHeight(float height) {
    if (ReflectionsOffByQuality()) return;
    for (const ReflectionActor& actor : reflectionActors)
        if (Near(actor.height, height)) return;
    if (ParkedFor(height) < parkedActors.size()) return;
    for (ReflectionActor& actor : parkedActors)
        if (actor.spare) {
            actor.spare = false;
            actor.height = height;
            NameActor(actor, height);
            return;
        }
    MakeParkedActor(height, false);
}

void WaterReflectionSystem::MakeParkedActor(float height, bool spare) {
    const Setting::WaterSetting* setting = Settings();
    // The 1 by 1 size is a placeholder until SizeToScreen sets the real one. The 24 depth bits are
    // for the camera that renders into it.
    auto texture = std::make_shared<platform::RenderTexture>(1, 1, 24, platform::RenderTextureFormat::ARGB32);
    platform::GameObject* holder = platform::GameObject::Create("Reflection Camera", ReflectionCameraParent());
    auto* camera = holder->AddComponent<platform::Camera>();
    camera->renderShadows = false;
    camera->requiresDepthTexture = false;
    camera->requiresOpaqueTexture = false;
    camera->renderPostProcessing = false;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    camera->targetTexture = texture;
    camera->cameraType = platform::CameraType::Reflection;
    // Without settings the mask has all bits set, so every layer is mirrored.
    camera->cullingMask = setting ? setting->LayerMask() : -1;
    // It renders only on demand, before each scene camera.
    camera->SetEnabled(false);

    ReflectionActor actor;
    actor.height = height;
    // The camera already holds its own reference to the texture from targetTexture, so the actor
    // can take this one over.
    actor.reflectionTexture = std::move(texture);
    actor.reflectionCamera = camera;
    actor.spare = spare;
    NameActor(actor, height);
    // The blur's temporaries for a texture of this screen, made now rather than at the first mirrored frame.
    SizeToScreen(*actor.reflectionTexture);
    // Needs the size set just before, as the chain derives the size of its temporaries from the
    // texture's.
    WalkBlurChain(*actor.reflectionTexture, false);
    parkedActors.push_back(std::move(actor));
    // Parking and listing move actors between the two lists: room for all of them in each.
    const std::size_t all = parkedActors.size() + reflectionActors.size();
    parkedActors.reserve(all);
    reflectionActors.reserve(all);
}

void WaterReflectionSystem::SizeToScreen(platform::RenderTexture& texture) {
    const Setting::WaterSetting* setting = Settings();
    // Each step halves both sides: a 1920 by 1080 screen with a down sample of 1 gives 960 by 540.
    // A negative setting counts as 0, a missing one as 1, and neither side drops below 1.
    const int downSample = setting ? std::max(setting->DownSample(), 0) : 1;
    texture.width = std::max(platform::Screen::Width() >> downSample, 1);
    texture.height = std::max(platform::Screen::Height() >> downSample, 1);
}

void WaterReflectionSystem::NameActor(ReflectionActor& actor, float height) {
    const std::string decimal = PlainDecimal(height);
    actor.reflectionTexture->SetName("Reflection Texture - " + decimal);
    // The camera object may be gone already, in which case only the texture is named.
    if (platform::Camera* camera = actor.reflectionCamera.Get())
        camera->gameObject()->SetName("Reflection Camera - " + decimal);
}

// Moves a parked actor into the list of rendering ones with a first reference. The index must be
// valid; erasing shifts later parked actors, so indexes found earlier no longer hold.
std::shared_ptr<platform::RenderTexture> WaterReflectionSystem::TakeParkedActor(std::size_t index, float height) {
    ReflectionActor actor = std::move(parkedActors[index]);
    parkedActors.erase(parkedActors.begin() + static_cast<std::ptrdiff_t>(index));
    // Named for the height it was made for; a parked actor taken for another one is named again.
    if (actor.spare || !Near(actor.height, height)) NameActor(actor, height);
    actor.spare = false;
    actor.height = height;
    actor.refCount = 1;

    // Sized again because the screen or the setting may have changed while the actor was parked.
    // This comes before Create, which allocates the texture at the size it has then.
    SizeToScreen(*actor.reflectionTexture);
    actor.reflectionTexture->Create();
    reflectionActors.push_back(std::move(actor));
    // The local actor was moved from, so the texture is read from its new place.
    return reflectionActors.back().reflectionTexture;
}

void WaterReflectionSystem::ReleaseReflectionTextureAtHeight(float height) {
    // The same tolerance that shared the actor: a water 0.05 above the one that made it gives its reference back
    // too, so no actor outlives its waters (rendering a mirrored scene every frame until the level ends).
    for (auto it = reflectionActors.begin(); it != reflectionActors.end(); ++it) {
        if (!Near(it->height, height)) continue;
        // With two waters sharing an actor, the first release takes the count from 2 to 1 and it
        // keeps rendering; the second reaches 0 and parks it.
        if (--it->refCount <= 0) {
            it->refCount = 0;
            // Frees the texture's memory but keeps the object, which TakeParkedActor creates
            // again.
            if (it->reflectionTexture) it->reflectionTexture->Release();
            if (platform::Camera* camera = it->reflectionCamera.Get()) camera->SetEnabled(false);
            // The actor keeps its height and is not a spare, so the next request at this height
            // finds it again. Erasing invalidates the iterator, hence the return right after.
            parkedActors.push_back(std::move(*it));
            reflectionActors.erase(it);
        }
        return;
    }
}

// Destroys the camera together with its object and leaves the actor empty; the caller removes it
// from its list.
void WaterReflectionSystem::DestroyActor(ReflectionActor& actor) {
    if (actor.reflectionTexture) actor.reflectionTexture->Release();
    actor.reflectionTexture.reset();
    if (platform::Camera* camera = actor.reflectionCamera.Get()) platform::Object::Destroy(camera->gameObject());
    actor.reflectionCamera = nullptr;
}

// Ignores reference counts: waters may still be active. With both lists empty, a release that
// comes afterwards finds no actor and changes nothing.
void WaterReflectionSystem::Clear() {
    for (ReflectionActor& actor : reflectionActors)
        DestroyActor(actor);
    reflectionActors.clear();
    for (ReflectionActor& actor : parkedActors)
        DestroyActor(actor);
    parkedActors.clear();
}

platform::Transform* WaterReflectionSystem::ReflectionCameraParent() {
    // Made on first use, and again if the earlier holder is gone.
    if (!reflectionCameraParent) {
        platform::GameObject* holder = platform::GameObject::Create("Reflection Cameras");
        platform::Transform* t = holder->transform();
        t->SetLocalPosition(platform::Vector3::zero());
        t->SetLocalRotation(platform::Quaternion::identity());
        t->SetLocalScale(platform::Vector3::one());
        reflectionCameraParent = t;
    }
    return reflectionCameraParent.Get();
}

void WaterReflectionSystem::OnEnable() {
    SystemWithId::OnEnable();
    // The material stays null when there are no settings, no name is set or the loaded asset is
    // not a material.
    if (const Setting::WaterSetting* setting = Settings(); setting && !setting->DualBlurMaterial().empty())
        dualBlurMaterial = std::dynamic_pointer_cast<platform::Material>(
            platform::AssetStore::LoadDependency(setting->DualBlurMaterial()));
    Subscribe(true);
    // One actor ready before any water is placed.
    if (!ReflectionsOffByQuality() && parkedActors.empty() && reflectionActors.empty()) MakeParkedActor(0.0f, true);
}

void WaterReflectionSystem::OnDisable() {
    SystemWithId::OnDisable();
    Subscribe(false);
    // The cameras are children of the holder, so they are destroyed before it.
    Clear();
    // Each race's system makes its own holder: one left behind per race would add up.
    if (platform::Transform* holder = reflectionCameraParent.Get()) platform::Object::Destroy(holder->gameObject());
    reflectionCameraParent.Reset();
}

// Drops only the camera callback. An id of 0 means not registered, so it can run more than once;
// Subscribe(false) uses it as well.
void WaterReflectionSystem::OnApplicationQuit() {
    if (beginCameraRenderingHandler != 0) {
        platform::RenderPipelineManager::beginCameraRendering.Remove(beginCameraRenderingHandler);
        beginCameraRenderingHandler = 0;
    }
}

// Can be called repeatedly with the same value: the handler id guards the camera callback, and
// qualitySubscribed guards the quality event.
void WaterReflectionSystem::Subscribe(bool subscribe) {
    if (subscribe && beginCameraRenderingHandler == 0)
        beginCameraRenderingHandler = platform::RenderPipelineManager::beginCameraRendering.Add(
            [this](platform::Camera* camera) { BeginCameraRendering(camera); }, this);
    if (!subscribe) OnApplicationQuit();
    platform::EventComponent* events = Framework::EventComponent();
    // Without an event component the flag is left alone, so it still tells whether the quality
    // event is subscribed.
    if (!events || subscribe == qualitySubscribed) return;
    const auto handler = platform::EventHandler::Bind<&WaterReflectionSystem::OnQualityLevelChanged>(this);
    if (subscribe)
        events->Subscribe(OnQualityLevelChangedEventArgs::UniqueId(), handler);
    else
        events->Unsubscribe(OnQualityLevelChangedEventArgs::UniqueId(), handler);
    qualitySubscribed = subscribe;
}

void WaterReflectionSystem::OnQualityLevelChanged(void*, const platform::GameEventArgs& e) {
    const auto& changed = static_cast<const OnQualityLevelChangedEventArgs&>(e);
    // Only switching off acts here. After switching back on, actors are made again when a water
    // prepares or requests one.
    if (changed.QualityConfig() && !changed.QualityConfig()->EnableWaterReflection()) Clear();
}

void WaterReflectionSystem::BeginCameraRendering(platform::Camera* camera) {
    if (!camera || reflectionActors.empty()) return;
    using platform::CameraType;
    // Skipping reflection cameras keeps a mirror's own render from starting further mirrors.
    if (camera->cameraType == CameraType::Preview || camera->cameraType == CameraType::Reflection ||
        camera->cameraType == CameraType::SceneView)
        return;
    // The UI camera and cameras on the mud layer get no mirror pass.
    if (camera == GameMainCamera::UICamera()) return;
    if (camera->gameObject() && camera->gameObject()->Layer() == GameLayer::Mud) return;
    // Index by index: an actor may go while its camera renders (a callback releasing it).
    for (std::size_t i = 0; i < reflectionActors.size(); ++i) {
        const float height = reflectionActors[i].height;
        platform::Camera* reflection = reflectionActors[i].reflectionCamera.Get();
        // A shared reference of its own, so the texture survives the blur even if the actor is
        // removed during the render.
        std::shared_ptr<platform::RenderTexture> texture = reflectionActors[i].reflectionTexture;
        if (!reflection || !texture) continue;
        RenderMirror(*camera, *reflection, height);
        BlurReflectionTexture(*texture);
    }
}

platform::Matrix4x4 WaterReflectionSystem::GetMirrorMatrix(float height) {
    // I - 2nn^T with the translation 2(n . p)n, for n = up and p = (0, height, 0).
    const platform::Vector3 n = platform::Vector3::up();
    // The plane's offset, with n . x + d = 0 on the water. For height 2, d is -2 and the y row
    // becomes -y + 4, so a point at y = 3 maps to 1 and one at y = 2 stays where it is.
    const float d = -platform::Vector3::Dot(n, {0.0f, height, 0.0f});
    platform::Matrix4x4 m = platform::Matrix4x4::identity();
    const float nv[3] = {n.x, n.y, n.z};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            m.m[r][c] = (r == c ? 1.0f : 0.0f) - 2.0f * nv[r] * nv[c];
        m.m[r][3] = -2.0f * d * nv[r];
    }
    return m;
}

// Gives the water plane in the reflection camera's space as a normal and an offset, the form the
// oblique projection takes. It reads that camera's view matrix, so the mirrored view must already
// be set.
platform::Vector4 WaterReflectionSystem::GetMirrorPlane(const platform::Camera& reflectionCamera, float height) {
    // A point of the water plane moved 0.1 against world forward, still in the plane.
    const platform::Vector3 point = platform::Vector3(0.0f, height, 0.0f) - platform::Vector3::forward() * 0.1f;
    const platform::Matrix4x4 view = reflectionCamera.worldToCameraMatrix();
    const platform::Vector3 p = view.MultiplyPoint(point);
    platform::Vector3 n = view.MultiplyVector(platform::Vector3::up());
    const float length = n.Magnitude();
    // A degenerate view matrix gives a zero normal instead of a division by almost zero.
    n = length > 1e-5f ? n / length : platform::Vector3::zero();
    // The offset makes the plane equation zero at p: n . p + w = 0.
    return {n.x, n.y, n.z, -platform::Vector3::Dot(n, p)};
}

void WaterReflectionSystem::RenderMirror(platform::Camera& mainCamera, platform::Camera& reflectionCamera,
                                         float height) {
    // Points are mirrored in the world first, then seen through the main camera. Set before the
    // projection below, whose clip plane is computed from this matrix.
    reflectionCamera.SetWorldToCameraMatrix(mainCamera.worldToCameraMatrix() * GetMirrorMatrix(height));
    platform::Transform* t = reflectionCamera.transform();
    // The transform gets the main camera's plain pose; the mirroring is in the matrix alone.
    t->SetPosition(mainCamera.transform()->Position());
    t->SetRotation(mainCamera.transform()->Rotation());
    reflectionCamera.fieldOfView = mainCamera.fieldOfView;
    reflectionCamera.nearClipPlane = mainCamera.nearClipPlane;
    reflectionCamera.farClipPlane = mainCamera.farClipPlane;
    // Nothing below the water: the near plane becomes the water plane.
    reflectionCamera.SetProjectionMatrix(mainCamera.CalculateObliqueMatrix(GetMirrorPlane(reflectionCamera, height)));
    // Every layer is culled at the main camera's far distance, measured as a sphere around the
    // camera.
    reflectionCamera.layerCullDistances.fill(mainCamera.farClipPlane);
    reflectionCamera.layerCullSpherical = true;

    // A cheap render: mirrored winding, no shadows, no HDR.
    const float shadowDistance = platform::RenderPipeline::ShadowDistance();
    const bool hdr = platform::RenderPipeline::SupportsHDR();
    // Mirroring flips the winding of triangles, so without this the back faces would be drawn
    // instead of the front ones. Like the pipeline settings next to it, this is global state and
    // must be put back before the scene camera renders.
    platform::GL::invertCulling = true;
    platform::RenderPipeline::SetShadowDistance(0.0f);
    platform::RenderPipeline::SetSupportsHDR(false);
    platform::RenderPipelineManager::RenderSingleCamera(&reflectionCamera);
    platform::GL::invertCulling = false;
    platform::RenderPipeline::SetShadowDistance(shadowDistance);
    platform::RenderPipeline::SetSupportsHDR(hdr);
}

void WaterReflectionSystem::BlurReflectionTexture(platform::RenderTexture& reflectionTexture) {
    WalkBlurChain(reflectionTexture, true);
}

// Halves the image n times with pass 0, then doubles it n times with pass 1, ending in the
// reflection texture itself. For 960 by 540 and n = 3 it goes through 480x270, 240x135 and 120x67,
// then 240x134, 480x268 and back into the original. With draw off it only takes and returns the
// same temporaries, touching no pixels.
void WaterReflectionSystem::WalkBlurChain(platform::RenderTexture& reflectionTexture, bool draw) {
    const Setting::WaterSetting* setting = Settings();
    const int n = setting ? setting->BlurBlitCount() : 0;
    // No settings or a count of zero leaves the reflection unblurred.
    if (n <= 0) return;
    using platform::RenderTexture;
    int w = reflectionTexture.width, h = reflectionTexture.height;
    const platform::Material* blur = dualBlurMaterial.get();
    std::shared_ptr<RenderTexture> previous;
    const platform::Texture* source = &reflectionTexture;
    for (int i = 0; i < n; ++i) {
        // Small textures stop at one pixel, since a size of zero is no valid texture.
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        std::shared_ptr<RenderTexture> next = RenderTexture::GetTemporary(w, h, 0, reflectionTexture.format);
        if (draw) platform::Graphics::Blit(source, next.get(), blur, 0);
        // Given back only after the blit above has read it as its source.
        if (previous) RenderTexture::ReleaseTemporary(previous);
        previous = next;
        source = next.get();
    }
    for (int i = 0; i < n; ++i) {
        // The last step writes to the full texture, so it needs no temporary, and rounding on the
        // way down does not change the final size.
        const bool last = i == n - 1;
        w *= 2;
        h *= 2;
        std::shared_ptr<RenderTexture> next =
            last ? nullptr : RenderTexture::GetTemporary(w, h, 0, reflectionTexture.format);
        if (draw) platform::Graphics::Blit(source, last ? &reflectionTexture : next.get(), blur, 1);
        // On the first pass this is the smallest image of the way down, later the one just read.
        // The last step leaves previous null, so no temporary stays taken.
        RenderTexture::ReleaseTemporary(previous);
        previous = next;
        source = next.get();
    }
}

}  // namespace game
