/*
 * Drives the game's callback and awaitable loading helpers through whole engine frames: a test
 * makes its requests, runs frames, then checks results and leftovers. Callers pass short names,
 * which the helpers expand: "Data/Blob.bytes" becomes "Assets/Game/Data/Blob.bytes" and the scene
 * "Empty" becomes "Assets/Game/Scene/Empty.scene". Errors and reference counts use the long form.
 */
#include <gtest/gtest.h>

#include "game/core/systems/SceneSystem.h"
#include "game/core/utility/ResourceUtility.h"
#include "game/core/utility/SceneUtility.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Scene.h"
#include "platform/framework/resources/GameFrameworkHarness.h"
#include "platform/tasks/CancellationTokenSource.h"

using namespace game;
using platform::TextAsset;

namespace {

// GoogleTest builds a new fixture for each test, so the harness resets the resource ids each time
// and the first one can be expected to be 0.
class GameLoadingTest : public ::testing::Test {
protected:
    GameFrameworkHarness h;
};

TEST_F(GameLoadingTest, ResourceIdsStartAtZeroAndNullCallbacksTakeNone) {
    std::vector<std::shared_ptr<TextAsset>> received;
    auto keep = [&](std::shared_ptr<TextAsset> a) { received.push_back(a); };
    // Without a callback the result is -1 and no id is used up, so the next request still gets 0.
    EXPECT_EQ(ResourceUtility::LoadAsset<TextAsset>("Data/Blob.bytes", nullptr), -1);
    EXPECT_EQ(ResourceUtility::LoadAsset<TextAsset>("Data/Blob.bytes", keep), 0);
    EXPECT_EQ(ResourceUtility::LoadAsset<TextAsset>("Data/Blob.bytes", keep), 1);
    EXPECT_TRUE(received.empty());  // never inside the call
    h.engine.RunFrame();
    ASSERT_EQ(received.size(), 2u);
    // Both requests deliver the same object, yet each adds a reference, so it takes two unloads to
    // reach 0. The unload of a null pointer changes nothing.
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(platform::AssetStore::RefCount("Assets/Game/Data/Blob.bytes"), 2);
    ResourceUtility::UnLoadAsset(received[0]);
    ResourceUtility::UnLoadAsset(received[1]);
    ResourceUtility::UnLoadAsset(std::shared_ptr<TextAsset>());
    EXPECT_EQ(platform::AssetStore::RefCount("Assets/Game/Data/Blob.bytes"), 0);
}

TEST_F(GameLoadingTest, StoppedLoadIsUnloadedOnArrivalWithoutCallback) {
    int calls = 0;
    const int id = ResourceUtility::LoadAsset<TextAsset>("Data/Blob.bytes", [&](auto) { ++calls; });
    // Stopping does not keep the asset from arriving. It is dropped on arrival, which is why a
    // frame has to run before the count is checked.
    ResourceUtility::TryStopLoadingResource(id);
    ResourceUtility::TryStopLoadingResource(999);  // never handed out
    h.engine.RunFrame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(platform::AssetStore::RefCount("Assets/Game/Data/Blob.bytes"), 0);

    // A wrong type reaches the callback as null; a missing asset reaches nobody and stays wanted.
    std::vector<bool> nulls;
    ResourceUtility::LoadAsset<platform::ScriptableObject>("Data/Blob.bytes", [&](auto a) { nulls.push_back(!a); });
    const int missing = ResourceUtility::LoadAsset<TextAsset>("Data/Missing.bytes", [&](auto) { ++calls; });
    h.engine.RunFrame();
    EXPECT_EQ(nulls, std::vector<bool>{true});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ResourceUtility::IsWanted(missing));
}

TEST_F(GameLoadingTest, AwaitedLoadsEndWithTheAssetOrAnErrorNamingThePath) {
    auto ok = ResourceUtility::LoadAssetAsync<TextAsset>("Data/Blob.bytes");
    auto missing = ResourceUtility::LoadAssetAsync<TextAsset>("Data/Missing.bytes");
    auto wrongType = ResourceUtility::LoadAssetAsync<platform::ScriptableObject>("Data/Blob.bytes");
    h.engine.RunFrames(3);
    ASSERT_TRUE(ok.IsCompleted());
    EXPECT_EQ(ok.GetResult()->Bytes().size(), 9u);
    ASSERT_TRUE(missing.IsFaulted());
    try {
        // A faulted task throws its error from GetResult, which is how the message is read.
        missing.GetResult();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Assets/Game/Data/Missing.bytes"), std::string::npos) << e.what();
    }
    ASSERT_TRUE(wrongType.IsFaulted());
    EXPECT_THROW(wrongType.GetResult(), std::runtime_error);

    platform::CancellationTokenSource cancel;
    auto cancelled = ResourceUtility::LoadAssetAsync<TextAsset>("Data/Blob.bytes", cancel.Token());
    // Cancelled before a frame has run. Such a load completes with a null asset instead of
    // faulting, so a caller has to test the result.
    cancel.Cancel();
    h.engine.RunFrames(3);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_EQ(cancelled.GetResult(), nullptr);
}

TEST_F(GameLoadingTest, SceneLoadsAndUnloadsCompleteInRequestOrder) {
    EXPECT_TRUE(SceneUtility::UnloadSceneAsync("Empty").IsCompleted());  // no scene system yet
    SystemBase::Create<SceneSystem>();
    std::vector<std::string> log;
    std::vector<float> progress;
    SceneUtility::LoadScene(
        "Empty", [&] { log.push_back("loaded"); }, [&](float p) { progress.push_back(p); });
    // Requested while the load is still pending. It succeeds because requests finish in order, so
    // the scene is there when its turn comes.
    SceneSystem::Get()->UnloadScene("Empty", [&] { log.push_back("unloaded"); });
    auto reload = SceneUtility::LoadSceneAsync("Empty");
    auto missing = SceneUtility::LoadSceneAsync("Missing");
    h.engine.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "unloaded"}));
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_TRUE(reload.IsCompleted() && !reload.IsFaulted());
    // Load, unload and load again leave the scene loaded.
    EXPECT_NE(h.scenes->GetScene("Assets/Game/Scene/Empty.scene"), nullptr);
    ASSERT_TRUE(missing.IsFaulted());
    try {
        missing.GetResult();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Assets/Game/Scene/Missing.scene"), std::string::npos);
    }

    auto unload = SceneUtility::UnloadSceneAsync("Empty");
    // Both unloads are requested while the scene is loaded. The first takes it away, so the second
    // fails when its turn comes, not when it is requested.
    auto unloadAgain = SceneUtility::UnloadSceneAsync("Empty");
    h.engine.RunFrames(3);
    EXPECT_TRUE(unload.IsCompleted() && !unload.IsFaulted());
    ASSERT_TRUE(unloadAgain.IsFaulted());
    try {
        unloadAgain.GetResult();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Assets/Game/Scene/Empty.scene: the scene is not loaded");
    }
    EXPECT_EQ(h.engine.GetWorld().FindScene("Empty"), nullptr);
    // The callback records come from the reference pool and must have gone back after failed
    // requests as well as successful ones.
    EXPECT_EQ(platform::ReferencePool::AcquiredCount<SceneSystem::LoadSceneCallbacks>(), 0u);
    EXPECT_EQ(platform::ReferencePool::AcquiredCount<SceneSystem::UnloadSceneCallbacks>(), 0u);
}

}  // namespace
