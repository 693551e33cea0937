// The template and scene loader: the input is a template's JSON (a scene's when it has "objects"), built and
// woken with the game's component types, over the shipped assets that its instances and references name.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/startup/BuildPaths.h"
#include "game/startup/GameTypes.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/SceneAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/runtime/Engine.h"

namespace {

platform::Engine* engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine = new platform::Engine();
    game::RegisterGameTypes();
    platform::AssetStore::UseDefaultRoots(std::nullopt, game::SourceAssetsDir(), game::GeneratedAssetsDir());
    return 0;
}

// A load that fails throws (an AssetError, or a component's own error as it wakes) and leaves nothing behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return -1;
    platform::World& world = engine->GetWorld();
    const std::size_t before = world.LiveObjectCount();
    if (document.is_object() && document.contains("objects")) {
        platform::Scene* scene = world.CreateScene("Fuzz");
        try {
            platform::SceneAsset("Assets/Game/Scene/Fuzz.scene", std::move(document)).BuildInto(scene);
        } catch (const std::exception&) {
        }
        world.UnloadScene(scene);
    } else {
        try {
            platform::GameObject* go =
                platform::ObjectTemplate("Assets/Game/Entity/Fuzz.prefab", std::move(document)).Instantiate();
            platform::Object::DestroyImmediate(go);
        } catch (const std::exception&) {
        }
    }
    if (world.LiveObjectCount() != before) {
        std::fprintf(stderr, "template_fuzz: %zu objects left behind\n", world.LiveObjectCount() - before);
        std::abort();
    }
    return 0;
}
