/*
 * Checks which virtual camera the brain picks and how it moves the real camera there. Each test
 * creates virtual cameras in the fixture's engine, changes priorities, targets or enabled state,
 * then runs frames before reading the result, since the brain's choice and the camera's position
 * are read only after a frame. The fixture starts with blending off, so switches are instant until
 * a test sets a blend time.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

using namespace platform;

namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        brain->defaultBlendTime = 0.0f;
    }
    VirtualCamera* Make(const char* name, int priority, Vector3 position) {
        auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->transform()->SetPosition(position);
        return v;
    }
    Engine engine;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheBrainFollowsTheHighestPriorityAndTheLatestOfEquals) {
    VirtualCamera* race = Make("race", 10, {0, 5, -10});
    VirtualCamera* finish = Make("finish", -1, {50, 2, 0});
    engine.RunFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), race);
    EXPECT_EQ(camera->transform()->Position(), Vector3(0, 5, -10));

    finish->SetPriority(100);
    engine.RunFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), finish);
    EXPECT_EQ(camera->transform()->Position(), Vector3(50, 2, 0));

    // Back below 10, so that only the tie between race and late decides.
    finish->SetPriority(-1);
    VirtualCamera* late = Make("late", 10, {1, 1, 1});  // ties with race, enabled later
    engine.RunFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), late);
    late->SetEnabled(false);
    engine.RunFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), race);
}

TEST_F(VirtualCameraTest, FollowAndLookAtTargetsAndALinearBlendOnASwitch) {
    Transform* car = GameObject::Create("car")->transform();
    car->SetPosition({0, 0, 100});
    VirtualCamera* race = Make("race", 10, {});
    race->SetFollow(car);
    race->SetLookAt(car);
    race->followOffset = {0, 3, -8};
    engine.RunFrame();
    // Car at z 100 plus offset -8 gives z 92, at height 3.
    EXPECT_EQ(camera->transform()->Position(), Vector3(0, 3, 92));
    // The direction to the car is (0, -3, 8), whose normalized z is about 0.94.
    EXPECT_GT(Vector3::Dot(camera->transform()->Forward(), Vector3(0, 0, 1)), 0.9f);

    brain->defaultBlendTime = 0.5f;
    VirtualCamera* side = Make("side", 20, {10, 3, 92});
    engine.RunFrame();  // the switch frame: still where it was
    EXPECT_TRUE(brain->IsBlending());
    engine.RunFrames(15);  // half way
    EXPECT_NEAR(camera->transform()->Position().x, 5.0f, 0.2f);
    // Half of 0.5 s in 15 frames means 30 for the whole blend; 15 + 16 = 31 passes its end.
    engine.RunFrames(16);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->transform()->Position(), Vector3(10, 3, 92));

    // Re-enabling the brain cuts to the live camera without a blend.
    side->SetPriority(0);
    // The blend time is still 0.5 here, so the cut comes from the restart.
    brain->SetEnabled(false);
    brain->SetEnabled(true);
    engine.RunFrame();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->transform()->Position(), Vector3(0, 3, 92));
}

}  // namespace
