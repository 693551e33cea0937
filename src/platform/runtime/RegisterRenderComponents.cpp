/*
 * Ties names and file extensions to the types that implement them: component classes and one asset
 * type by string, and mesh, glTF and audio loaders by extension. One function does it all and only
 * fills registries, so nothing is read from disk while it runs.
 */
#include "platform/runtime/RegisterRenderComponents.h"

#include "platform/assets/AssetStore.h"
#include "platform/assets/AssetTypeRegistry.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightProbes.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/splines/SplineFollower.h"
#include "platform/splines/SplinePath.h"
#include "platform/text3d/Text3D.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {

void RegisterRenderComponents() {
    // The strings are the lookup keys and are independent of the C++ names, so a class can be
    // renamed without touching data as long as its string stays the same.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<LightProbeGroup>("LightProbeGroup");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SceneRenderSettings>("SceneRenderSettings");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
    ComponentRegistry::Register<VirtualCamera>("VirtualCamera");
    ComponentRegistry::Register<CameraBrain>("CameraBrain");
    ComponentRegistry::Register<Text3D>("Text3D");
    ComponentRegistry::Register<SplinePath>("SplinePath");
    ComponentRegistry::Register<SplineFollower>("SplineFollower");

    RegisterAssetType<Material>("Material");
    // The explicit conversion to the base pointer gives every loader lambda the same return type,
    // whatever concrete asset it makes.
    AssetStore::RegisterLoader(".mesh", [](const std::string& path, const std::filesystem::path& file) {
        return std::shared_ptr<Asset>(Mesh::LoadJson(path, file));
    });
    // Both glTF forms, JSON text and binary, share one loader. The lambda does not capture the
    // extension, so telling the two apart is left to LoadGltfMesh, which still has the file path.
    for (const char* ext : {".gltf", ".glb"})
        AssetStore::RegisterLoader(ext, [](const std::string& path, const std::filesystem::path& file) {
            return std::shared_ptr<Asset>(LoadGltfMesh(path, file));
        });
    // As above, one loader serves both audio formats and receives only the paths.
    for (const char* ext : {".wav", ".mp3"})
        AssetStore::RegisterLoader(ext, [](const std::string& path, const std::filesystem::path& file) {
            return std::shared_ptr<Asset>(AudioClip::Load(path, file));
        });
}

}  // namespace platform
