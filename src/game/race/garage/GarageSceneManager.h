/*
 * Holds the turntable's state between drag events and frames, and gives other code the car point
 * and the camera through one current instance. That instance is set in Awake and cleared in
 * OnDestroy, so Current() can be null and callers check it.
 */
#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/framework/EventComponent.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace game {

// The garage scene's behaviour: turns the turntable while the player drags across the screen and lets it spin out
// after release.
class GarageSceneManager final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<GarageSceneManager>& f);

    static GarageSceneManager* Current() { return instance; }
    platform::Transform* CarPoint() const { return carPoint; }
    platform::Camera* Camera() const { return camera; }
    float CurrentRotateAngle() const { return currentRotateAngle; }
    float CurrentRotateSpeed() const { return currentRotateSpeed; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPlayerDragging(void* sender, const platform::GameEventArgs& e);

    static inline platform::ObjectRef<GarageSceneManager> instance;
    platform::ObjectRef<platform::Transform> carPoint;
    platform::ObjectRef<platform::Camera> camera;
    // Degrees per unit of horizontal pointer movement.
    float dragRotateSpeed = 10.0f;
    // Seconds from release to standstill, whatever the speed at release.
    float rotateStopDuration = 1.0f;
    // Degrees added up over all drags and spins; not wrapped at 360.
    float currentRotateAngle = 0.0f;
    // Degrees per second, signed by the drag's direction.
    float currentRotateSpeed = 0.0f;
    // Deceleration in degrees per second squared, set anew by each drag event.
    float stopRotateDeltaSpeed = 0.0f;
    bool isDragging = false;
    platform::Quaternion originCarPointRotation = platform::Quaternion::identity();
};

}  // namespace game
