#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"

using namespace platform;

// A kinematic body built under an inactive parent (as every pooled template is) joins the world once: taking it
// out again leaves nothing stale behind for the next step.
TEST(KinematicBodyActivationTest, BodyBuiltInactiveLeavesTheWorldCleanlyWhenDeactivated) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    GameObject* wall = GameObject::Create("Wall", root->transform());
    wall->AddComponent<Rigidbody>()->SetIsKinematic(true);
    wall->AddComponent<BoxCollider>();
    root->SetActive(true);
    for (int i = 0; i < 3; ++i)
        engine.RunFrame();
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), 10.0f));
    root->SetActive(false);
    engine.RunFrame();
    GameObject::Create("Other")->AddComponent<BoxCollider>()->transform()->SetPosition(Vector3(10, 0, 0));
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), 10.0f));
    root->SetActive(true);
    engine.RunFrame();
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), 10.0f));
}

// A kinematic body without a collider of its own (a finish piece waiting to be released) has the velocity of its
// last step's move, none once it stands still, and the right one again once its collider is on.
TEST(KinematicBodyActivationTest, BodyWithoutAColliderHasTheVelocityOfItsLastMove) {
    Engine engine;
    GameObject* piece = GameObject::Create("Piece");
    auto* body = piece->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* box = piece->AddComponent<BoxCollider>();
    box->SetEnabled(false);
    PhysicsWorld* world = PhysicsWorld::Current();
    constexpr float kDt = 0.02f, kMove = 0.1f;
    float z = 0.0f;
    for (int i = 0; i < 10; ++i) {
        z += kMove;
        body->MovePosition(Vector3(0, 0, z));
        world->Step(kDt);
    }
    EXPECT_NEAR(body->Velocity().z, kMove / kDt, 1e-2f);
    // Still for a few steps, then released: still means no velocity.
    for (int i = 0; i < 3; ++i)
        world->Step(kDt);
    EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-3f);
    box->SetEnabled(true);
    z += kMove;
    body->MovePosition(Vector3(0, 0, z));
    world->Step(kDt);
    EXPECT_NEAR(body->Velocity().z, kMove / kDt, 1e-2f);
    EXPECT_NEAR(piece->transform()->Position().z, z, 1e-5f);
}
