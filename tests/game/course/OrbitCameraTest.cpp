/*
 * Runs an orbit camera and its drag control in the course harness, frame by frame. A drag goes in
 * as a framework event, the control turns it into a spin speed that falls to zero, and the camera
 * circles its target at an unchanged distance. The other case gives the camera no target, and the
 * control takes itself off the entity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/core/events/OnPlayerDraggingEventArgs.h"
#include "game/course/CourseTestSupport.h"
#include "game/course/cameras/RotateCameraControl.h"
#include "game/course/cameras/RotateLookCameraEntity.h"
#include "platform/engine/Screen.h"
#include "platform/ui/events/PointerEventData.h"

using namespace game;

namespace {

TEST(OrbitCameraTest, DragSpinsTheCameraRoundItsTargetAndTheSpinDiesOutInTheStopTime) {
    course_test::CourseHarness h;
    platform::Screen::SetResolution(1080, 1920);
    auto* camera = h.Show<RotateLookCameraEntity>("Test/OrbitCamera");
    ASSERT_NE(camera, nullptr);
    platform::GameObject* target = platform::GameObject::Create("Target");
    // The target has to be set before the control runs its first frame: without one the control
    // removes itself, as the next test shows.
    camera->SetTargetTransform(target->transform());
    auto control = std::make_shared<RotateCameraControl>();
    camera->AddComponent(control);
    // At the initial distance, on the side where it stood.
    EXPECT_NEAR((camera->transform()->Position() - platform::Vector3(0, 0, -8)).Magnitude(), 0.0f, 1e-4f);
    h.engine.RunFrame();

    // The event is given this object's address and is delivered in the next frame, so the object
    // must live until then.
    platform::PointerEventData drag(nullptr);
    drag.delta = platform::Vector2(54.0f, 0.0f);  // 1/20 of the screen: 54 degrees a second
    Framework::EventComponent()->Fire(nullptr, OnPlayerDraggingEventArgs::Create(&drag));
    h.engine.RunFrame();
    // Delivered before this frame's entity update, which takes the first 1/60 s of decay (108 a second).
    EXPECT_NEAR(control->CurrentDragSpeed().x, 54.0f - 108.0f / 60.0f, 1e-3f);

    // After these, 11 frames or about 0.18 s have cut the speed to 54 - 11 * 1.8 = 34.2 degrees a
    // second, so the camera must still be moving.
    for (int i = 0; i < 10; ++i)
        h.engine.RunFrame();
    const platform::Vector3 turning = camera->transform()->Position();
    EXPECT_GT(std::abs(turning.x), 0.1f) << "still turning after the finger left";
    for (int i = 0; i < 30; ++i)
        h.engine.RunFrame();  // past the 0.5 s stop time
    EXPECT_EQ(control->CurrentDragSpeed().x, 0.0f);
    const platform::Vector3 stopped = camera->transform()->Position();
    h.engine.RunFrame();
    EXPECT_LT((camera->transform()->Position() - stopped).Magnitude(), 1e-5f);
    EXPECT_NEAR(stopped.Magnitude(), 8.0f, 1e-3f) << "the distance holds without a wheel";
    EXPECT_NEAR(stopped.y, 0.0f, 1e-3f) << "a sideways drag turns about the up axis only";
    EXPECT_GT(platform::Vector3::Dot(camera->transform()->Forward(),
                                     (target->transform()->Position() - stopped).Normalized()),
              0.999f);
}

TEST(OrbitCameraTest, WithoutATargetTheControlRemovesItself) {
    course_test::CourseHarness h;
    auto* camera = h.Show<RotateLookCameraEntity>("Test/OrbitCamera");
    ASSERT_NE(camera, nullptr);
    // The shared pointer held here keeps the control readable after the camera entity has dropped
    // it.
    auto control = std::make_shared<RotateCameraControl>();
    camera->AddComponent(control);
    h.engine.RunFrame();
    EXPECT_FALSE(control->Available());
    EXPECT_EQ(camera->GetComponent(RotateCameraControl::UniqueId()), nullptr);
}

}  // namespace
