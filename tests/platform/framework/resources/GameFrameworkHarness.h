/*
 * Builds the setting for the game's loading tests in its constructor and exposes the framework
 * components they need. Asset roots, an empty store and the resets of static state come before the
 * first component, so that leftovers of an earlier test do not reach it.
 */
#pragma once

#include <filesystem>

#include "game/core/Framework.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/systems/SystemEntry.h"
#include "game/core/utility/ResourceUtility.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/runtime/Engine.h"
#include "support/TestPaths.h"

// The first scene's registry and framework components over the test fixtures' assets, one frame run so that
// Framework has found its components.
struct GameFrameworkHarness {
    GameFrameworkHarness() {
        const std::filesystem::path root = std::filesystem::path(test_support::FixturesDir()) / "assets";
        platform::AssetStore::SetRoots({{root, root / "Game"}});
        platform::AssetStore::Clear();
        game::Framework::ResetForTests();
        game::ResourceUtility::ResetForTests();
        platform::GameObject::Create("SystemEntry")->AddComponent<game::SystemEntry>();
        platform::GameObject* fw = platform::GameObject::Create("GameFramework");
        fw->AddComponent<platform::GameEntry>();
        resources = fw->AddComponent<platform::ResourceComponent>();
        scenes = fw->AddComponent<platform::SceneComponent>();
        entities = fw->AddComponent<game::CustomEntityComponent>();
        fw->AddComponent<game::Framework>();
        engine.RunFrame();
    }
    // The body runs before the members are destroyed, so the store is cleared while the engine
    // still exists.
    ~GameFrameworkHarness() { platform::AssetStore::Clear(); }

    // As a member it is built before the constructor body, which creates the first GameObject.
    platform::Engine engine;
    // These pointers are borrowed from AddComponent; nothing here deletes them.
    platform::ResourceComponent* resources = nullptr;
    platform::SceneComponent* scenes = nullptr;
    game::CustomEntityComponent* entities = nullptr;
};
