/*
 * Keeps a height map of the mud surface and presses car tracks into it through a chain of blits.
 * OnInit builds the textures and materials and draws the untouched surface as the starting height.
 * While shown, OnUpdate switches the depth camera by the cars' distance, and the end of that
 * camera's rendering triggers MudDeformTextureProcess, which writes the final texture the mud
 * material samples. nonProtrudeTexture and protrudeMaskTexture carry the tracks from one run to
 * the next, so the order of the passes matters; OnHide wipes them.
 */
#include "game/course/mud/Mud.h"

#include <cmath>
#include <string>

#include "game/core/IRaceState.h"
#include "game/core/entity/ICarCourseControl.h"
#include "game/services/quality/QualitySystem.h"
#include "game/core/utility/CommonUtility.h"
#include "game/course/road/RoadSegmentEntity.h"
#include "game/data/settings/MudSetting.h"
#include "game/data/settings/QualitySetting.h"
#include "game/data/settings/SettingUtility.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GL.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace game {

namespace {

const int MaxHeight = platform::Shader::PropertyToID("_MaxHeight");
const int FinalHeightTex = platform::Shader::PropertyToID("_FinalHeightTex");
const int ProtrudeMaskTex = platform::Shader::PropertyToID("_ProtrudeMaskTex");
const int ProtrudeMask = platform::Shader::PropertyToID("_ProtrudeMask");
const int BaseHeightTex = platform::Shader::PropertyToID("_BaseHeightTex");
const int CurrentHeightTex = platform::Shader::PropertyToID("_CurrentHeightTex");
const int PrevTex = platform::Shader::PropertyToID("_PrevTex");
const int PrevMaskTex = platform::Shader::PropertyToID("_PrevMaskTex");
const int WorldToTextureMat = platform::Shader::PropertyToID("_WorldToTextureMat");
const int UVToWorldScale = platform::Shader::PropertyToID("_UVToWorldScale");
constexpr const char* DeformKeyword = "_DEFORM_ON";

// The mud's own copy of one of the setting's template materials (a plain one when the setting names none).
std::shared_ptr<platform::Material> CopyOf(const std::string& path, const char* role) {
    if (!path.empty()) {
        if (auto source = std::dynamic_pointer_cast<platform::Material>(platform::AssetStore::LoadDependency(path)))
            return std::make_shared<platform::Material>(*source);
    }
    auto m = std::make_shared<platform::Material>(std::string("Mud/") + role);
    m->SetName(role);
    return m;
}

std::shared_ptr<platform::RenderTexture> MakeTexture(int width, int height, platform::RenderTextureFormat format,
                                                     const std::string& name) {
    auto t = std::make_shared<platform::RenderTexture>(width, height, 16, format);
    t->linear = true;
    t->useMipMap = false;
    t->SetName(name);
    t->Create();
    // A new render texture's content is undefined, and the mask is sampled as previous state
    // before a pass has first written it.
    Utility::CommonUtility::Clear(t.get());
    return t;
}

}  // namespace

void Mud::Describe(platform::FieldSet<Mud>& f) {
    f.Base<RoadElement>()
        .Field("meshFilter", &Mud::meshFilter)
        .Field("meshRenderer", &Mud::meshRenderer)
        .Field("activeAreaSizeHandler", &Mud::activeAreaSizeHandler)
        .Field("effectAreaSizeHandler", &Mud::effectAreaSizeHandler)
        .Field("depthCamera", &Mud::depthCamera)
        .Field("minWheelSizeMaxSpeedDecrease", &Mud::minWheelSizeMaxSpeedDecrease)
        .Field("maxWheelSizeMaxSpeedDecrease", &Mud::maxWheelSizeMaxSpeedDecrease);
}

void Mud::OnInit() {
    RoadElement::OnInit();
    const platform::Vector3 s = effectAreaSizeHandler ? effectAreaSizeHandler->LossyScale() : platform::Vector3::one();
    // The width follows the area's proportions at a fixed height of 256: a scale of 8 in x and 16
    // in z gives 8 / 16 * 256 = 128 texels. The z scale is the divisor, so it must not be zero.
    const int width = static_cast<int>(std::nearbyint(s.x / s.z * 256.0f));
    const int height = 256;
    const std::string name = "Mud Depth " + gameObject()->Name();
    currentDepthTexture = MakeTexture(width, height, platform::RenderTextureFormat::RG16, name);
    if (depthCamera) {
        depthCamera->targetTexture = currentDepthTexture;
        depthCamera->orthographic = true;
        depthCamera->orthographicSize = s.z * 0.5f;
    }
    // baseDepthTexture and nonProtrudeTexture need the same size and format, because CopyTexture
    // moves texels between them without conversion.
    nonProtrudeTexture = MakeTexture(width, height, platform::RenderTextureFormat::RG16, name);
    protrudeMaskTexture = MakeTexture(width, height, platform::RenderTextureFormat::RG16, name);
    baseDepthTexture = MakeTexture(width, height, platform::RenderTextureFormat::RG16, name);
    depthFinalTexture = MakeTexture(width, height, platform::RenderTextureFormat::ARGB32, name);

    const Setting::MudSetting* setting = Utility::SettingUtility::MudSetting();
    const std::string none;
    // Each mud binds its own textures to these, so they are copies; binding them on the shared
    // templates would make one mud sample another's maps.
    depthMaterial = CopyOf(setting ? setting->DepthMaterial() : none, "Depth");
    depthAdditiveMaterial = CopyOf(setting ? setting->DepthAdditiveMaterial() : none, "DepthAdditive");
    protrudeMaterial = CopyOf(setting ? setting->ProtrudeMaterial() : none, "Protrude");
    trackMaskMaterial = CopyOf(setting ? setting->TrackMaskMaterial() : none, "TrackMask");
    trackMaskAdditiveMaterial = CopyOf(setting ? setting->TrackMaskAdditiveMaterial() : none, "TrackMaskAdditive");
    trackMaskProtrudeMaterial = CopyOf(setting ? setting->TrackMaskProtrudeMaterial() : none, "TrackMaskProtrude");

    const float far = depthCamera ? depthCamera->farClipPlane : 100.0f;
    // The same far distance goes to the depth, surface and protrude materials, so they agree on
    // the height range; the depth one needs it before DrawMudBaseDepth draws with it.
    depthMaterial->SetFloat(MaxHeight, far);
    mudMaterial = meshRenderer ? meshRenderer->material() : nullptr;
    if (!mudMaterial) mudMaterial = std::make_shared<platform::Material>("Mud/Surface");
    mudMaterial->SetFloat(MaxHeight, far);
    mudMaterial->SetTexture(FinalHeightTex, depthFinalTexture);
    mudMaterial->SetTexture(ProtrudeMaskTex, protrudeMaskTexture);
    protrudeMaterial->SetFloat(MaxHeight, far);
    protrudeMaterial->SetTexture(ProtrudeMask, protrudeMaskTexture);

    DrawMudBaseDepth();

    mudMaterial->SetTexture(BaseHeightTex, baseDepthTexture);
    protrudeMaterial->SetTexture(BaseHeightTex, baseDepthTexture);
    trackMaskMaterial->SetTexture(CurrentHeightTex, nonProtrudeTexture);
    trackMaskAdditiveMaterial->SetTexture(PrevMaskTex, protrudeMaskTexture);
    depthAdditiveMaterial->SetTexture(PrevTex, nonProtrudeTexture);
    // Run once on the cleared depth so that depthFinalTexture is filled before the camera has
    // drawn anything; it needs the base height and the bindings made above.
    MudDeformTextureProcess();
}

// Draws the undisturbed mud mesh into baseDepthTexture from the depth camera's viewpoint, then
// copies it to nonProtrudeTexture as the height that tracks build on. Without a camera the base
// keeps its cleared content, and that is copied instead.
void Mud::DrawMudBaseDepth() {
    platform::RenderTexture* previous = platform::RenderTexture::active;
    platform::RenderTexture::active = baseDepthTexture.get();
    platform::GL::PushMatrix();
    if (depthCamera) {
        const float size = depthCamera->orthographicSize;
        const float aspect = depthCamera->Aspect();
        platform::GL::LoadProjectionMatrix(
            platform::Matrix4x4::Ortho(-aspect * size, aspect * size, -size, size, 0.01f, 100.0f));
        if (depthMaterial->SetPass(0)) {
            platform::GL::Clear(true, true, platform::Color::clear());
            // Global state, like the active target and the matrix stack: each is put back after
            // the draw, or later rendering would inherit it.
            platform::GL::invertCulling = true;
            if (meshFilter && meshFilter->sharedMesh)
                platform::Graphics::DrawMeshNow(
                    *meshFilter->sharedMesh,
                    depthCamera->worldToCameraMatrix() * platform::LocalToWorldMatrix(*meshFilter->transform()));
            platform::GL::invertCulling = false;
        }
    }
    platform::GL::PopMatrix();
    platform::RenderTexture::active = previous;
    platform::Graphics::CopyTexture(baseDepthTexture.get(), nonProtrudeTexture.get());
}

// Merges the current depth into the running height and mask. New state goes to a temporary first,
// because a pass must not sample the texture it writes, and the two additive materials have
// protrudeMaskTexture and nonProtrudeTexture bound as their previous state.
void Mud::MudDeformTextureProcess() {
    using platform::RenderTexture;
    const RenderTexture& d = *currentDepthTexture;
    auto temporary = [&d] {
        std::shared_ptr<RenderTexture> t = RenderTexture::GetTemporary(d.width, d.height, d.depth, d.format);
        Utility::CommonUtility::Clear(t.get());
        return t;
    };
    std::shared_ptr<RenderTexture> first = temporary();
    // This pass samples nonProtrudeTexture, so it has to run before the height is updated below,
    // while that still holds the previous run's result.
    platform::Graphics::Blit(currentDepthTexture.get(), first.get(), trackMaskMaterial.get());
    std::shared_ptr<RenderTexture> second = temporary();
    platform::Graphics::Blit(first.get(), second.get(), trackMaskAdditiveMaterial.get());
    platform::Graphics::Blit(second.get(), protrudeMaskTexture.get(), trackMaskProtrudeMaterial.get());
    std::shared_ptr<RenderTexture> third = temporary();
    platform::Graphics::Blit(currentDepthTexture.get(), third.get(), depthAdditiveMaterial.get());
    platform::Graphics::Blit(third.get(), nonProtrudeTexture.get());
    // Comes last: protrudeMaterial samples the mask written above as well as the base height, and
    // its source is the height blitted just before.
    platform::Graphics::Blit(nonProtrudeTexture.get(), depthFinalTexture.get(), protrudeMaterial.get());
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(second);
    RenderTexture::ReleaseTemporary(third);
    ++deformProcessCount;
}

void Mud::OnRoadPositionMoved() {
    RoadElement::OnRoadPositionMoved();
    if (!depthCamera || !mudMaterial) return;
    // Read from right to left: world to camera, to clip space, then halved and shifted, so that -1
    // becomes -1 * 0.5 + 0.5 = 0 and 1 becomes 1, the range of texture coordinates. Depth passes
    // unchanged. The result depends on where the camera stands, so it is redone after a move.
    const platform::Matrix4x4 toTexture = platform::Matrix4x4::Translate({0.5f, 0.5f, 0.0f}) *
                                          platform::Matrix4x4::Scale({0.5f, 0.5f, 1.0f}) *
                                          depthCamera->projectionMatrix() * depthCamera->worldToCameraMatrix();
    mudMaterial->SetMatrix(WorldToTextureMat, toTexture);
    const float size = depthCamera->orthographicSize;
    // World size covered by the whole texture: a size of 8 and an aspect of 0.5 give 0.5 * 8 * 2 =
    // 8 by 8 * 2 = 16.
    mudMaterial->SetVector(UVToWorldScale, {depthCamera->Aspect() * size * 2.0f, size * 2.0f, 0.0f, 0.0f});
}

void Mud::OnShow() {
    RoadElement::OnShow();
    const QualitySystem* quality = QualitySystem::Get();
    // Deformation stays on when there is no quality system or no config; only a config that
    // refuses it turns it off.
    disableFunctionByQuality =
        quality && quality->CurrentConfig() && !quality->CurrentConfig()->EnableMudDeformEffect();
    if (disableFunctionByQuality) {
        mudMaterial->DisableKeyword(DeformKeyword);
    } else {
        mudMaterial->EnableKeyword(DeformKeyword);
        SubscribeEndCameraRendering(true);
    }
    // activeFunction starts out true, so the first call really switches the camera off, and it
    // stays off until OnUpdate finds a car near.
    DeActiveMudFunction();
}

void Mud::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    if (disableFunctionByQuality) {
        DeActiveMudFunction();
        return;
    }
    const float h = activeAreaSizeHandler ? activeAreaSizeHandler->LocalScale().z : 0.0f;
    const float z = activeAreaSizeHandler ? activeAreaSizeHandler->Position().z : cacheTransform->Position().z;
    const IRaceState* race = IRaceState::Current();
    const ICarCourseControl* control = ICarCourseControl::Current();
    // Without a race or a course control there are no cars to test, which counts as none near; a
    // mud without an owner road asks for main road 0.
    const std::vector<platform::ObjectRef<CarEntity>>* cars =
        race && control ? race->CarsOnMainRoad(ownerRoad ? ownerRoad->BelongMainRoadIndex() : 0) : nullptr;
    bool carNear = false;
    // Distance is measured along z alone, half the stretch each way: a length of 40 centred at z
    // 100 accepts cars from 80 to 120, both ends included.
    if (cars)
        for (const platform::ObjectRef<CarEntity>& ref : *cars)
            if (CarEntity* car = ref.Get(); car && std::fabs(control->CarTransform(car)->Position().z - z) <= h * 0.5f) {
                carNear = true;
                break;
            }
    if (carNear)
        ActiveMudFunction();
    else
        DeActiveMudFunction();
}

void Mud::ActiveMudFunction() {
    if (activeFunction) return;
    activeFunction = true;
    if (depthCamera) depthCamera->SetEnabled(true);
}

void Mud::DeActiveMudFunction() {
    if (!activeFunction) return;
    activeFunction = false;
    if (depthCamera) depthCamera->SetEnabled(false);
}

void Mud::OnEndCameraRendering(platform::Camera* camera) {
    // The event reports other cameras too, so the depth camera is picked out here, just after its
    // target has received this frame's depth.
    if (activeFunction && isPositionMoved && camera && camera == depthCamera) MudDeformTextureProcess();
}

void Mud::OnHide() {
    RoadElement::OnHide();
    SubscribeEndCameraRendering(false);
    DeActiveMudFunction();
    Utility::CommonUtility::Clear(currentDepthTexture.get());
    // Back to the untouched surface, so the next show starts without the old tracks. The textures
    // stay allocated until OnDispose.
    platform::Graphics::CopyTexture(baseDepthTexture.get(), nonProtrudeTexture.get());
    Utility::CommonUtility::Clear(protrudeMaskTexture.get());
    Utility::CommonUtility::Clear(depthFinalTexture.get());
}

void Mud::OnDispose() {
    RoadElement::OnDispose();
    SubscribeEndCameraRendering(false);
    for (auto* t :
         {&baseDepthTexture, &currentDepthTexture, &nonProtrudeTexture, &protrudeMaskTexture, &depthFinalTexture}) {
        if (*t) (*t)->Release();
        t->reset();
    }
    // The camera shares ownership of currentDepthTexture, so it has to let go as well.
    if (depthCamera) depthCamera->targetTexture.reset();
    for (auto* m : {&depthMaterial, &depthAdditiveMaterial, &protrudeMaterial, &trackMaskMaterial,
                    &trackMaskAdditiveMaterial, &trackMaskProtrudeMaterial})
        m->reset();
}

void Mud::SubscribeEndCameraRendering(bool subscribe) {
    // An id of 0 means not subscribed, so a repeated call does nothing, as when OnDispose follows
    // OnHide. The handler captures this and must be removed before the mud is destroyed.
    if (subscribe == (endCameraRenderingHandler != 0)) return;
    if (subscribe) {
        endCameraRenderingHandler = platform::RenderPipelineManager::endCameraRendering.Add(
            [this](platform::Camera* camera) { OnEndCameraRendering(camera); }, this);
    } else {
        platform::RenderPipelineManager::endCameraRendering.Remove(endCameraRenderingHandler);
        endCameraRenderingHandler = 0;
    }
}

}  // namespace game
