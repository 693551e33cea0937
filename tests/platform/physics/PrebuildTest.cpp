#include <gtest/gtest.h>

#include <array>
#include <string>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"

using namespace platform;
using namespace physics_test;

namespace {

// A shard as a pane keeps it: an inactive body with a box and a trigger child, switched on later.
struct Shard {
    Shard(const std::string& name, float x) {
        body = DynamicBox(name, {x, 3, 0}, {0.5f, 0.2f, 0.5f});
        GameObject* sensor = GameObject::Create(name + "Sensor");
        sensor->transform()->SetParent(body->transform(), false);
        auto* box = sensor->AddComponent<BoxCollider>();
        box->SetSize({1, 1, 1});
        box->SetIsTrigger(true);
        body->gameObject()->SetActive(false);
    }
    Rigidbody* body = nullptr;
};

// Parts made before the shards join the world change nothing of how they then fall and land; a collider already
// in the world keeps its shape.
TEST(PrebuildTest, PrebuiltShardsFallAndLandExactlyAsOnesBuiltOnTheSpot) {
    Engine engine;
    BoxCollider* floor = StaticBox("Floor", {0, -0.5f, 0}, {40, 1, 10});
    engine.RunFrames(2);
    Shard plain("Plain", -5), prebuilt("Prebuilt", 5);
    Physics::Prebuild(prebuilt.body->gameObject());
    Physics::Prebuild(floor->gameObject());  // in the world already
    plain.body->gameObject()->SetActive(true);
    prebuilt.body->gameObject()->SetActive(true);
    for (int i = 0; i < Frames(2.0f); ++i) {
        engine.RunFrame();
        const Vector3 a = plain.body->transform()->Position(), b = prebuilt.body->transform()->Position();
        ASSERT_NEAR(a.y, b.y, 1e-5f) << "frame " << i;
        ASSERT_NEAR(a.x + 10.0f, b.x, 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(prebuilt.body->transform()->Position().y, 0.1f, 0.02f) << "resting on the floor";
    std::array<Collider*, 4> out{};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({5, 0.1f, 0}, {0.3f, 0.3f, 0.3f}, out, Quaternion::identity(),
                                          Physics::AllLayers, QueryTriggerInteraction::Collide),
              3)
        << "the floor, the shard and its sensor";
}

}  // namespace
