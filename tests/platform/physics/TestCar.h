#pragma once

// A small car for physics tests and benchmarks: a box body of about 1,000 kg on four wheel colliders, with a
// visual object per wheel. It shows the minimal set-up the game's cars need: one Rigidbody on the root, the body
// collider below it, wheel anchors (the top of the suspension travel) as children, and the visuals kept outside the
// wheel objects so that the wheels can write their poses.
#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace physics_test {

struct TestCarSetup {
    float mass = 1000.0f;
    platform::Vector3 bodySize{1.8f, 0.5f, 4.0f};
    float bodyHeight = 0.25f;  // body box centre above the wheel anchors
    float halfTrack = 0.8f;
    float halfWheelbase = 1.4f;
    float radius = 0.4f;
    float suspensionDistance = 0.3f;
    float springForce = 20000.0f;
    float bump = 4400.0f;
    float rebound = 4000.0f;
    int layer = 8;
};

struct TestCar {
    platform::GameObject* root = nullptr;
    platform::Rigidbody* body = nullptr;
    std::array<platform::WheelCollider*, 4> wheels{};  // front left, front right, rear left, rear right
    std::array<platform::Transform*, 4> visuals{};
    TestCarSetup setup;

    static TestCar Create(const std::string& name, platform::Vector3 position, TestCarSetup setup = {}) {
        using namespace platform;
        TestCar car;
        car.setup = setup;
        car.root = GameObject::Create(name);
        car.root->SetLayer(setup.layer);
        car.root->transform()->SetPosition(position);
        GameObject* shell = GameObject::Create("Body", car.root->transform());
        shell->SetLayer(setup.layer);
        shell->transform()->SetLocalPosition({0.0f, setup.bodyHeight, 0.0f});
        shell->AddComponent<BoxCollider>()->SetSize(setup.bodySize);
        const char* names[4] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
        for (int i = 0; i < 4; ++i) {
            float x = (i % 2 == 0) ? -setup.halfTrack : setup.halfTrack;
            float z = i < 2 ? setup.halfWheelbase : -setup.halfWheelbase;
            GameObject* anchor = GameObject::Create(names[i], car.root->transform());
            anchor->SetLayer(setup.layer);
            anchor->transform()->SetLocalPosition({x, 0.0f, z});
            auto* w = anchor->AddComponent<WheelCollider>();
            w->radius = setup.radius;
            w->suspensionDistance = setup.suspensionDistance;
            w->spring.maxForce = setup.springForce;
            w->damper.bumpForce = setup.bump;
            w->damper.reboundForce = setup.rebound;
            GameObject* visual = GameObject::Create(std::string(names[i]) + "Visual", car.root->transform());
            visual->SetLayer(setup.layer);
            w->SetVisual(visual->transform());
            car.wheels[static_cast<std::size_t>(i)] = w;
            car.visuals[static_cast<std::size_t>(i)] = visual->transform();
        }
        car.body = car.root->AddComponent<Rigidbody>();
        car.body->SetMass(setup.mass);
        return car;
    }

    void SetMotor(float torque) {
        for (auto* w : wheels)
            w->motorTorque = torque;
    }
    void SetBrake(float torque) {
        for (auto* w : wheels)
            w->brakeTorque = torque;
    }
    // Wheel size as the game's size control drives it: radius and travel scale together.
    void SetWheelScale(float s) {
        for (auto* w : wheels) {
            w->radius = setup.radius * s;
            w->suspensionDistance = setup.suspensionDistance * s;
        }
    }
    // Static compression of each spring under a quarter of the car's weight (centre of mass midway).
    float RestCompression(float gravity = 9.81f) const {
        float k = setup.springForce / setup.suspensionDistance;
        return setup.mass * gravity / 4.0f / k;
    }
    int GroundedCount() const {
        int n = 0;
        for (auto* w : wheels)
            n += w->IsGrounded() ? 1 : 0;
        return n;
    }
};

}  // namespace physics_test
