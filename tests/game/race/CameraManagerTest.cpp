// The race camera rig: the race virtual camera follows the player's car, rendering switches off and back, and a
// reset drops the targets and cuts to the next view.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/course/CourseTestSupport.h"
#include "game/course/cameras/CameraManager.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/tasks/Task.h"
#include "support/TestPaths.h"

using namespace game;

namespace {

// Loads the camera prefab into a course harness and checks it through CameraManager. The
// constructor adds the race fixtures to the asset roots before the load, then takes the manager
// from CameraManager::Current() once the prefab is instantiated. Tests hand the manager a car's
// transform, step engine frames and read the camera, its mask or the brain.
struct CameraRig : course_test::CourseHarness {
    CameraRig() {
        std::vector<platform::AssetRoot> roots = platform::AssetStore::Roots();
        const std::filesystem::path fixtures = std::filesystem::path(test_support::FixturesDir()) / "race";
        roots.push_back({fixtures, fixtures / "Game"});
        platform::AssetStore::SetRoots(roots);
        auto prefab = std::dynamic_pointer_cast<platform::ObjectTemplate>(
            platform::AssetStore::Load("Assets/Game/Entity/RaceCameras.prefab"));
        if (!prefab) throw std::runtime_error("no camera rig");
        prefab->Instantiate();
        cameras = CameraManager::Current();
    }
    CameraManager* cameras = nullptr;
};

TEST(CameraManagerTest, TheRaceCameraFollowsTheTargetCar) {
    CameraRig rig;
    ASSERT_NE(rig.cameras, nullptr);
    ASSERT_NE(rig.cameras->RaceVirtualCamera(), nullptr);
    ASSERT_NE(rig.cameras->CameraBrain(), nullptr);
    course_test::TestCar car(platform::Vector3(3.0f, 1.0f, 20.0f));
    // Kinematic, so gravity cannot move the car between frames and its position is what the loop
    // sets.
    car.body->SetIsKinematic(true);
    rig.cameras->SetTarget(car.go->transform());
    EXPECT_EQ(rig.cameras->CurrentTargetTransform(), car.go->transform());

    // The second position shows that the camera keeps following. With the car at z 20 the eye
    // belongs at (3, 5, 11), at z 60 at (3, 5, 51): four above the car and nine behind it.
    for (float z : {20.0f, 60.0f}) {
        car.go->transform()->SetPosition(platform::Vector3(3.0f, 1.0f, z));
        rig.engine.RunFrame();
        rig.engine.RunFrame();
        const platform::Vector3 eye = rig.cameras->Camera()->transform()->Position();
        EXPECT_NEAR(eye.x, 3.0f, 1e-3f);
        EXPECT_NEAR(eye.y, 5.0f, 1e-3f);
        EXPECT_NEAR(eye.z, z - 9.0f, 1e-3f);
        // Looking at the car: it lies straight ahead of the camera.
        const platform::Vector3 ahead = rig.cameras->Camera()->transform()->Forward();
        const platform::Vector3 toCar = (car.go->transform()->Position() - eye).Normalized();
        EXPECT_NEAR(platform::Vector3::Dot(ahead, toCar), 1.0f, 1e-3f);
    }
}

TEST(CameraManagerTest, RenderingSwitchesOffAndBackToTheScenesMask) {
    CameraRig rig;
    ASSERT_NE(rig.cameras, nullptr);
    rig.cameras->EnableCameraRendering(false);
    EXPECT_EQ(rig.cameras->Camera()->cullingMask, 0);
    // Switching off twice must not store the 0 mask as the one to restore, or switching on would
    // give 0 instead of 1281.
    rig.cameras->EnableCameraRendering(false);
    rig.cameras->EnableCameraRendering(true);
    EXPECT_EQ(rig.cameras->Camera()->cullingMask, 1281);
}

TEST(CameraManagerTest, ResetDropsTheTargetsAndRestartsTheBrainAFrameLater) {
    CameraRig rig;
    ASSERT_NE(rig.cameras, nullptr);
    course_test::TestCar car(platform::Vector3(0.0f, 1.0f, 20.0f));
    rig.cameras->SetTarget(car.go->transform());
    rig.engine.RunFrame();

    platform::Task<> reset = rig.cameras->ResetCamerasAsync();
    // Checked before another frame runs: the targets and the brain are let go within the call
    // itself.
    EXPECT_EQ(rig.cameras->RaceVirtualCamera()->Follow(), nullptr);
    EXPECT_EQ(rig.cameras->RaceVirtualCamera()->LookAt(), nullptr);
    EXPECT_FALSE(rig.cameras->CameraBrain()->Enabled());
    // The frame limit turns a reset that never completes into a failure below instead of an
    // endless loop.
    for (int i = 0; i < 3 && !reset.IsCompleted(); ++i)
        rig.engine.RunFrame();
    EXPECT_TRUE(reset.IsCompleted());
    EXPECT_TRUE(rig.cameras->CameraBrain()->Enabled());
}

}  // namespace
