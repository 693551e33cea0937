#pragma once

// Small scene builders shared by the physics tests.
#include <string>

#include "game/startup/BuildPaths.h"
#include "game/startup/SystemUtility.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using namespace platform;

inline BoxCollider* StaticBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

inline Rigidbody* DynamicBox(const std::string& name, Vector3 position, Vector3 size, float mass = 1.0f,
                             int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
}

// The game's layer matrix, loaded from the game's asset roots by the game's own start-up step.
inline void LoadGameLayers() {
    AssetStore::UseDefaultRoots(std::nullopt, game::SourceAssetsDir(), game::GeneratedAssetsDir());
    game::SystemUtility::LoadProjectSettings();
}

// Seconds of game time at the headless clock (60 frames per second, 50 fixed steps per second).
inline int Frames(float seconds) {
    return static_cast<int>(seconds * 60.0f + 0.5f);
}

}  // namespace physics_test
