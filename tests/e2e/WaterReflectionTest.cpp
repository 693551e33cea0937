// Water reflections in the real game, headless: the render data a window draws from (the reflection actors, their
// cameras and textures) and how often the reflection cameras render, by quality level.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/car/CarEntity.h"
#include "game/core/GameLayer.h"
#include "game/core/cameras/GameMainCamera.h"
#include "game/course/water/Water.h"
#include "game/course/water/WaterReflectionSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/services/quality/QualitySystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipelineManager.h"
#include "platform/render/RenderTexture.h"
#include "support/GameSession.h"

using namespace game;

namespace {

constexpr int kRaceFrames = 60 * 240;
constexpr int kWaterLevel = 6;  // the first level whose course has the water basin

bool LevelReady() {
    return RaceStartHandleSystem::Get() != nullptr;
}

// Counts the renders of reflection cameras while it lives.
struct ReflectionRenderCounter {
    ReflectionRenderCounter() {
        handler = platform::RenderPipelineManager::endCameraRendering.Add([this](platform::Camera* camera) {
            if (camera && camera->cameraType == platform::CameraType::Reflection) ++renders;
        });
    }
    ~ReflectionRenderCounter() { platform::RenderPipelineManager::endCameraRendering.Remove(handler); }
    int renders = 0;
    platform::CameraRenderEvent::HandlerId handler = 0;
};

// A player at `level` whose saved quality level is `quality`.
struct WaterSession {
    WaterSession(const std::string& name, int level, int quality) : dir(test_support::FreshDataDir("water-" + name)) {
        PersistenceData save;
        save.level = level;
        save.qualityLevel = quality;
        save.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;
        test_support::WriteSave(dir, save);
        session.emplace(dir);
        finger.SetShopping(false);
    }
    game::GameHost& Host() { return session->Host(); }
    // Plays the level's race to its end; `each` runs after every frame.
    bool PlayRace(const std::function<void()>& each) {
        for (int i = 0; i < kRaceFrames; ++i) {
            Host().RunFrame();
            each();
            if (log.Update()) return true;
            finger.Update();
        }
        return false;
    }

    std::filesystem::path dir;
    std::optional<test_support::GameSession> session;
    app::AutoplayFinger finger;
    app::RaceLog log;
};

int ReflectionCamerasAlive() {
    platform::GameObject* holder = platform::GameObject::Find("Reflection Cameras");
    return holder ? holder->transform()->ChildCount() : 0;
}

// The reflection cameras that exist, listed or parked, and what a parked one must not do.
struct ReflectionCameraCensus {
    int cameras = 0;
    int enabled = 0;
    int parkedWithCreatedTexture = 0;
};

ReflectionCameraCensus TakeCensus() {
    ReflectionCameraCensus census;
    platform::GameObject* holder = platform::GameObject::Find("Reflection Cameras");
    const WaterReflectionSystem* reflections = WaterReflectionSystem::Get();
    if (!holder) return census;
    for (int i = 0; i < holder->transform()->ChildCount(); ++i) {
        auto* camera = holder->transform()->GetChild(i)->gameObject()->GetComponent<platform::Camera>();
        if (!camera) continue;
        ++census.cameras;
        if (camera->Enabled()) ++census.enabled;
        bool listed = false;
        if (reflections)
            for (const auto& actor : reflections->ReflectionActors())
                listed = listed || actor.reflectionCamera.Get() == camera;
        if (!listed && camera->targetTexture && camera->targetTexture->IsCreated()) ++census.parkedWithCreatedTexture;
    }
    return census;
}

}  // namespace

// The highest and middle quality levels mirror the water while the player's car is at it, the lowest never does;
// whichever level, once a race is over no actor is listed, no reflection camera is on or renders, no parked one
// holds a created texture, and race after race adds no camera.
TEST(WaterReflectionTest, AWaterRaceRendersTheReflectionOnlyAtQualityLevelsThatAllowItAndLeavesNoActor) {
    for (int quality : {0, 1, 2}) {
        SCOPED_TRACE("quality level " + std::to_string(quality));
        WaterSession play("race-" + std::to_string(quality), kWaterLevel, quality);
        ASSERT_TRUE(test_support::RunUntil(play.Host(), LevelReady, kRaceFrames));
        ASSERT_EQ(QualitySystem::Get()->CurrentQualityLevel(), quality);
        const bool allowed = quality < 2;
        int firstRaceCameras = -1;
        for (int race = 0; race < (quality == 0 ? 3 : 1); ++race) {
            SCOPED_TRACE("race " + std::to_string(race + 1));
            ReflectionRenderCounter counter;
            std::size_t mostActors = 0;
            ASSERT_TRUE(play.PlayRace([&] {
                if (auto* reflections = WaterReflectionSystem::Get())
                    mostActors = std::max(mostActors, reflections->ReflectionActors().size());
            }));
            if (race == 0) {
                std::printf("quality level %d: %d reflection renders\n", quality, counter.renders);
                if (allowed) {
                    EXPECT_GT(counter.renders, 60) << "a second of the water mirrored at least";
                    EXPECT_EQ(mostActors, 1u) << "the course's waters lie at one height";
                } else {
                    EXPECT_EQ(counter.renders, 0);
                    EXPECT_EQ(mostActors, 0u);
                }
            }
            ASSERT_TRUE(test_support::RunUntil(play.Host(), LevelReady, kRaceFrames));
            play.Host().RunFrame();
            ASSERT_NE(WaterReflectionSystem::Get(), nullptr);
            EXPECT_TRUE(WaterReflectionSystem::Get()->ReflectionActors().empty());
            ReflectionRenderCounter after;
            play.Host().RunFrames(30);
            EXPECT_EQ(after.renders, 0);
            const ReflectionCameraCensus census = TakeCensus();
            EXPECT_EQ(census.enabled, 0);
            EXPECT_EQ(census.parkedWithCreatedTexture, 0);
            if (!allowed) {
                EXPECT_EQ(census.cameras, 0);
            }
            if (firstRaceCameras < 0) {
                firstRaceCameras = census.cameras;
            } else {
                EXPECT_LE(census.cameras, firstRaceCameras) << "parked cameras are reused, not added to";
            }
        }
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
    }
}

struct ReflectionSystemTest : ::testing::Test {
    void SetUp() override {
        session.emplace(test_support::FreshDataDir("water-actors"));
        ASSERT_TRUE(test_support::RunUntil(session->Host(), LevelReady, kRaceFrames));
        reflections = WaterReflectionSystem::Get();
        ASSERT_NE(reflections, nullptr);
    }
    void TearDown() override {
        if (reflections) reflections->Clear();
        platform::Screen::SetResolution(width, height);
    }
    int RendersInOneFrame() {
        ReflectionRenderCounter counter;
        session->Host().RunFrame();
        return counter.renders;
    }
    std::optional<test_support::GameSession> session;
    WaterReflectionSystem* reflections = nullptr;
    int width = platform::Screen::Width(), height = platform::Screen::Height();
};

// Waters share an actor within 0.1 of its height and give it back with the same tolerance, in any order.
TEST_F(ReflectionSystemTest, WatersWithinATenthShareOneActorThatGoesWithItsLastWater) {
    struct Case {
        const char* what;
        float first, second;
        bool shared;
    };
    for (const Case& c : {Case{"same height", 0.0f, 0.0f, true}, Case{"0.05 higher", 0.0f, 0.05f, true},
                          Case{"0.08 lower", 1.0f, 0.92f, true}, Case{"0.2 higher", 0.0f, 0.2f, false}}) {
        SCOPED_TRACE(c.what);
        auto a = reflections->RequestReflectionTextureAtHeight(c.first);
        auto b = reflections->RequestReflectionTextureAtHeight(c.second);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a == b, c.shared);
        EXPECT_EQ(reflections->ReflectionActors().size(), c.shared ? 1u : 2u);
        reflections->ReleaseReflectionTextureAtHeight(c.first);
        EXPECT_EQ(reflections->ReflectionActors().size(), 1u) << "the other water keeps its reflection";
        EXPECT_TRUE(c.shared ? a->IsCreated() : !a->IsCreated());
        reflections->ReleaseReflectionTextureAtHeight(c.second);
        EXPECT_TRUE(reflections->ReflectionActors().empty());
        EXPECT_FALSE(b->IsCreated());
        reflections->ReleaseReflectionTextureAtHeight(c.second);  // one release too many changes nothing
        session->Host().RunFrame();
        const ReflectionCameraCensus census = TakeCensus();
        EXPECT_EQ(census.enabled, 0);
        EXPECT_EQ(census.parkedWithCreatedTexture, 0) << "a parked actor gives its texture back";
        EXPECT_LE(census.cameras, 2) << "no more cameras than actors ever listed at once";
        EXPECT_EQ(RendersInOneFrame(), 0);
    }
}

TEST_F(ReflectionSystemTest, TheTextureIsTheScreenDownSampledAndTheCameraRendersOnlyOnDemand) {
    platform::Screen::SetResolution(1920, 1080);
    auto texture = reflections->RequestReflectionTextureAtHeight(-0.25f);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 960);
    EXPECT_EQ(texture->height, 540);
    const auto& actor = reflections->ReflectionActors().at(0);
    ASSERT_TRUE(actor.reflectionCamera);
    EXPECT_EQ(actor.reflectionCamera->gameObject()->Name(), "Reflection Camera - -0.25");
    EXPECT_EQ(actor.reflectionCamera->targetTexture, texture);
    EXPECT_FALSE(actor.reflectionCamera->Enabled());
    EXPECT_FALSE(actor.reflectionCamera->allowHDR);
    EXPECT_FALSE(actor.reflectionCamera->renderShadows);
}

// Each scene camera renders one mirrored view per actor before itself; the UI camera and cameras on the mud layer
// (the mud's depth cameras) get none.
TEST_F(ReflectionSystemTest, OnlySceneCamerasOutsideTheMudLayerTriggerReflectionRenders) {
    ASSERT_NE(GameMainCamera::UICamera(), nullptr);
    ASSERT_TRUE(GameMainCamera::UICamera()->IsActiveAndEnabled());
    EXPECT_EQ(RendersInOneFrame(), 0) << "no water asked";
    reflections->RequestReflectionTextureAtHeight(0.0f);
    EXPECT_EQ(RendersInOneFrame(), 1) << "the race camera alone";
    reflections->RequestReflectionTextureAtHeight(3.0f);
    EXPECT_EQ(RendersInOneFrame(), 2) << "two heights";

    platform::GameObject* depth = platform::GameObject::Create("Depth Camera");
    depth->SetLayer(GameLayer::Mud);
    depth->AddComponent<platform::Camera>()->depth = -10;
    EXPECT_EQ(RendersInOneFrame(), 2);
    platform::GameObject* other = platform::GameObject::Create("Other Camera");
    other->AddComponent<platform::Camera>();
    EXPECT_EQ(RendersInOneFrame(), 4);
    platform::Object::DestroyImmediate(depth);
    platform::Object::DestroyImmediate(other);
}

TEST_F(ReflectionSystemTest, AQualityLevelWithoutReflectionsDropsEveryActorAndGivesNoTexture) {
    auto texture = reflections->RequestReflectionTextureAtHeight(0.0f);
    reflections->RequestReflectionTextureAtHeight(2.0f);
    ASSERT_EQ(reflections->ReflectionActors().size(), 2u);
    QualitySystem* quality = QualitySystem::Get();
    ASSERT_TRUE(quality->Configs().at(1).EnableWaterReflection());
    quality->ApplyQualityLevel(1);
    session->Host().RunFrame();
    EXPECT_EQ(reflections->ReflectionActors().size(), 2u);
    quality->ApplyQualityLevel(2);
    session->Host().RunFrame();  // the change is a queued event
    EXPECT_TRUE(reflections->ReflectionActors().empty());
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_EQ(reflections->RequestReflectionTextureAtHeight(0.0f), nullptr);
    EXPECT_EQ(RendersInOneFrame(), 0);
    EXPECT_EQ(ReflectionCamerasAlive(), 0);
}

// The mirrored view: the main camera's view about the water plane, with its near plane on the water so that
// nothing under the water reaches the reflection.
TEST_F(ReflectionSystemTest, TheMirroredViewDrawsWhatIsAboveTheWaterAndClipsWhatIsBelow) {
    const platform::Vector3 mirrored = WaterReflectionSystem::GetMirrorMatrix(2.0f).MultiplyPoint({1.0f, 5.0f, 3.0f});
    EXPECT_NEAR(mirrored.x, 1.0f, 1e-5f);
    EXPECT_NEAR(mirrored.y, -1.0f, 1e-5f);
    EXPECT_NEAR(mirrored.z, 3.0f, 1e-5f);

    platform::GameObject* eye = platform::GameObject::Create("Eye");
    auto* mainCamera = eye->AddComponent<platform::Camera>();
    mainCamera->SetEnabled(false);
    eye->transform()->SetPosition({0.0f, 4.0f, -10.0f});
    eye->transform()->SetEulerAngles({20.0f, 0.0f, 0.0f});
    reflections->RequestReflectionTextureAtHeight(1.0f);
    platform::Camera* mirror = reflections->ReflectionActors().at(0).reflectionCamera.Get();
    reflections->RenderMirror(*mainCamera, *mirror, 1.0f);
    auto clipZ = [&](platform::Vector3 world) {
        const platform::Vector3 v = mirror->worldToCameraMatrix().MultiplyPoint(world);
        const platform::Vector4 c = mirror->projectionMatrix() * platform::Vector4(v.x, v.y, v.z, 1.0f);
        return c.z / c.w;
    };
    // A post above the water seen in the mirror: inside the clip range; the same distance under water: clipped.
    EXPECT_GT(clipZ({0.0f, 1.5f, 10.0f}), -1.0f);
    EXPECT_LT(clipZ({0.0f, 1.5f, 10.0f}), 1.0f);
    EXPECT_LT(clipZ({0.0f, 0.5f, 10.0f}), -1.0f);
    platform::Object::DestroyImmediate(eye);
}
