/*
 * Builds a car from a JSON template and checks that the fields reach its body, colliders and
 * wheel. The component types are registered first, then the template is parsed and instantiated,
 * and the parts are looked up by child name. No frame is run, so the car is still at its template
 * pose when the final overlap query looks for the trigger.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsScene.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/runtime/Engine.h"

using namespace platform;
using namespace physics_test;

namespace {

// A car as the game's templates describe one: a body on the root, a box below it, a wheel with its visual.
const char* kCar = R"({
  "name": "Car", "layer": 8, "transform": {"position": [0, 1, 0]},
  "components": [{"type": "Rigidbody", "fields": {"mass": 1000, "angularDrag": 0.5}}],
  "children": [
    {"name": "Body", "layer": 8, "components": [
      {"type": "BoxCollider", "fields": {"size": [1.8, 0.5, 4], "center": [0, 0.25, 0],
                                         "material": {"dynamicFriction": 0.2}}}]},
    {"name": "FrontLeft", "layer": 8, "transform": {"position": [-0.8, 0, 1.4]}, "components": [
      {"type": "WheelCollider", "fields": {"radius": 0.5, "suspensionDistance": 0.2, "spring": {"maxForce": 30000},
                                           "damper": {"bumpForce": 4400, "reboundForce": 4000},
                                           "visual": "FrontLeftVisual#Transform"}}]},
    {"name": "FrontLeftVisual", "layer": 8},
    {"name": "Trigger", "layer": 13, "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}}]}
  ]
})";

}  // namespace

TEST(PhysicsTemplateTest, TemplatesBuildBodiesCollidersAndWheelsFromFields) {
    Engine engine;
    // Must come before Instantiate, which needs to know the component types that the JSON names.
    RegisterPhysicsComponents();
    ObjectTemplate car("Assets/Game/Entity/PhysicsCar.prefab", nlohmann::json::parse(kCar));
    GameObject* go = car.Instantiate();
    auto* rb = go->GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->Mass(), 1000.0f);
    EXPECT_FLOAT_EQ(rb->AngularDrag(), 0.5f);
    // The box's centre lies 0.25 above the root. A trigger sphere at the root that counted as mass
    // would pull this value down.
    EXPECT_NEAR(rb->CenterOfMass().y, 0.25f, 1e-5f);
    auto* box = go->transform()->Find("Body")->gameObject()->GetComponent<BoxCollider>();
    EXPECT_EQ(box->Size(), Vector3(1.8f, 0.5f, 4.0f));
    // The collider sits on a child, yet belongs to the body on the root; the same holds for the
    // trigger and the wheel below.
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    EXPECT_FLOAT_EQ(box->Material().dynamicFriction, 0.2f);
    auto* trigger = go->transform()->Find("Trigger")->gameObject()->GetComponent<SphereCollider>();
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(trigger->AttachedRigidbody(), rb);
    auto* wheel = go->transform()->Find("FrontLeft")->gameObject()->GetComponent<WheelCollider>();
    EXPECT_FLOAT_EQ(wheel->radius, 0.5f);
    EXPECT_FLOAT_EQ(wheel->spring.maxForce, 30000.0f);
    EXPECT_FLOAT_EQ(wheel->damper.bumpForce, 4400.0f);
    // The wheel names a sibling that comes after it in the template, so the reference has to hold
    // even though the target is listed later.
    EXPECT_EQ(wheel->Visual(), go->transform()->Find("FrontLeftVisual"));
    EXPECT_EQ(wheel->AttachedRigidbody(), rb);
    // The trigger is a follower, not part of the body's mass.
    std::array<Collider*, 2> found{};
    // The root is at y = 1, and so is the trigger's centre. The Body box starts at that height
    // too, but it is on layer 8 and the mask for layer 13 leaves it out.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 1, 0}, 0.1f, found, 1 << 13), 1);
    EXPECT_EQ(found[0], trigger);
}
