/*
 * Tests the platform's resource and scene components directly, with a latency counted in frames.
 * Requests are made between frames, the engine is run a set number of frames, and the log filled
 * by the callbacks shows what finished and in which order. Clearing the asset store before and
 * after a test keeps reference counts from carrying over.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/runtime/Engine.h"
#include "support/TestPaths.h"

using namespace platform;

namespace {

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path root = std::filesystem::path(test_support::FixturesDir()) / "assets";
        AssetStore::SetRoots({{root, root / "Game"}});
        AssetStore::Clear();
        GameObject* fw = GameObject::Create("Framework");
        fw->AddComponent<GameEntry>();
        resources = fw->AddComponent<ResourceComponent>();
        scenes = fw->AddComponent<SceneComponent>();
    }
    void TearDown() override { AssetStore::Clear(); }

    Engine engine;
    ResourceComponent* resources = nullptr;
    SceneComponent* scenes = nullptr;
};

TEST_F(LoadingTest, AssetLoadsCompleteAfterTheLatencyInRequestOrder) {
    std::vector<std::string> log;
    // Makes a success and failure pair that logs under a tag. The tag is copied into the lambdas
    // because they run after this call has returned, while the log is the test's own and can be
    // referenced.
    auto callbacks = [&](std::string tag) {
        return ResourceComponent::LoadAssetCallbacks{
            [&log, tag](const std::string&, const std::shared_ptr<Asset>& a, void*) {
                log.push_back(tag + (std::dynamic_pointer_cast<TextAsset>(a) ? " bytes" : " other"));
            },
            [&log, tag](const std::string&, const std::string& error, void*) { log.push_back(tag + " " + error); }};
    };
    // With a latency of 2 the first frame delivers nothing and the second delivers both, the
    // failure included, in request order.
    resources->SetLatencyFrames(2);
    resources->LoadAsset("Assets/Game/Data/Blob.bytes", callbacks("a"));
    resources->LoadAsset("Assets/Game/Data/Missing.bytes", callbacks("b"));
    EXPECT_TRUE(log.empty());
    engine.RunFrame();
    EXPECT_TRUE(log.empty());
    engine.RunFrame();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "a bytes");
    EXPECT_EQ(log[1], "b Assets/Game/Data/Missing.bytes: no such asset");
    // The loaded asset keeps its reference, as nothing here unloads it.
    EXPECT_EQ(AssetStore::RefCount("Assets/Game/Data/Blob.bytes"), 1);
}

TEST_F(LoadingTest, ScenesLoadAndUnloadInRequestOrder) {
    std::vector<std::string> log;
    scenes->Subscribe({
        [&](const SceneComponent::LoadSceneSuccess& e) { log.push_back("loaded " + e.sceneAssetName); },
        [&](const SceneComponent::LoadSceneFailure& e) { log.push_back("failed " + e.errorMessage); },
        [&](const SceneComponent::LoadSceneUpdate& e) { log.push_back("progress " + std::to_string(e.progress)); },
        [&](const SceneComponent::UnloadSceneSuccess& e) { log.push_back("unloaded " + e.sceneAssetName); },
        [&](const SceneComponent::UnloadSceneFailure& e) { log.push_back("unload failed " + e.sceneAssetName); },
    });
    const std::string empty = "Assets/Game/Scene/Empty.scene";
    scenes->SetLatencyFrames(3);
    scenes->LoadScene(empty);
    engine.RunFrame();
    // Applies to later requests; the load under way keeps its 3 frames, one of which has run. The
    // two frames below complete it, and the requests queued behind it finish in the last of them.
    scenes->SetLatencyFrames(1);
    // Ready sooner, but it waits for the load before it.
    scenes->UnloadScene(empty);
    scenes->LoadScene("Assets/Game/Scene/Missing.scene");
    engine.RunFrames(2);
    EXPECT_FALSE(scenes->SceneIsLoaded(empty));
    ASSERT_GE(log.size(), 4u);
    // rfind with position 0 tests for a prefix. One frame of three gives 0.333333.
    EXPECT_EQ(log[0].rfind("progress 0.33", 0), 0u);
    // Counted from the end, so the number of progress entries in between does not matter.
    EXPECT_EQ(log[log.size() - 4], "progress 1.000000");
    EXPECT_EQ(log[log.size() - 3], "loaded " + empty);
    EXPECT_EQ(log[log.size() - 2], "unloaded " + empty);
    EXPECT_EQ(log.back(), "failed Assets/Game/Scene/Missing.scene: no such asset");
    EXPECT_EQ(engine.GetWorld().FindScene("Empty"), nullptr);
    // The unload gave back the reference the load had taken.
    EXPECT_EQ(AssetStore::RefCount(empty), 0);

    scenes->LoadScene(empty);
    // The latency is still 1, so a single frame is enough.
    engine.RunFrame();
    Scene* scene = scenes->GetScene(empty);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Name(), "Empty");
    ASSERT_EQ(scene->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(scene->GetRootGameObjects()[0]->Name(), "EmptyRoot");
}

}  // namespace
