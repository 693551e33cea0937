#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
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
