/*
 * Checks that the world position, rotation and scale a Transform reports equal, bit for bit,
 * values derived afresh from the local poses. The Fresh functions climb the parent chain on their
 * own, ExpectExact sets their results against the Transform's, and the fixture builds two chains
 * of nodes to write to. Reading the nodes before a write matters: it gives them world values to
 * keep, which the write must then make stale. Without that read a missed invalidation could pass
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Engine.h"

using namespace platform;

namespace {

// The derivation the kept world values must match bit for bit: level by level up the hierarchy, as written before
// anything was kept.
Vector3 PointUp(const Transform* t, Vector3 p) {
    // Scale, then rotate, then translate. Another order gives another point or other rounding, and
    // the comparison has no tolerance.
    Vector3 local = t->LocalPosition() + t->LocalRotation() * Vector3::Scale(t->LocalScale(), p);
    return t->Parent() ? PointUp(t->Parent(), local) : local;
}
// The local position is already a point in the parent's space, so the climb starts at the parent.
// Starting at t would apply its own pose to it as well.
Vector3 FreshPosition(const Transform* t) {
    return t->Parent() ? PointUp(t->Parent(), t->LocalPosition()) : t->LocalPosition();
}
Quaternion FreshRotation(const Transform* t) {
    return t->Parent() ? FreshRotation(t->Parent()) * t->LocalRotation() : t->LocalRotation();
}
Vector3 FreshScale(const Transform* t) {
    return t->Parent() ? Vector3::Scale(FreshScale(t->Parent()), t->LocalScale()) : t->LocalScale();
}

// Integers make the comparison stricter than float equality: 0.0f and -0.0f differ here, and a NaN
// matches itself if its bits do.
std::vector<std::uint32_t> Bits(Vector3 p, Quaternion q, Vector3 s) {
    std::vector<std::uint32_t> out;
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z})
        out.push_back(std::bit_cast<std::uint32_t>(f));
    return out;
}

void ExpectExact(const Transform* t) {
    EXPECT_EQ(Bits(t->Position(), t->Rotation(), t->LossyScale()),
              Bits(FreshPosition(t), FreshRotation(t), FreshScale(t)))
        << t->gameObject()->Name();
}

class TransformCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two chains of six, with rotations and uneven scales that make the float results depend on the order of
        // the arithmetic.
        for (int chain = 0; chain < 2; ++chain) {
            Transform* parent = nullptr;
            for (int level = 0; level < 6; ++level) {
                GameObject* go = GameObject::Create("c" + std::to_string(chain) + "l" + std::to_string(level), parent);
                Transform* t = go->transform();
                // Chain 1, level 2 gets x = 1.37 * 2 + 1 = 3.74, y = 0.82 and z = 130.3, up to
                // rounding.
                t->SetLocalPosition({1.37f * level + chain, 0.41f * level, 123.7f + 3.3f * level});
                t->SetLocalEulerAngles({7.0f * level, 13.0f + 11.0f * chain, 3.0f * level});
                t->SetLocalScale({1.0f + 0.1f * level, 0.9f, 1.3f - 0.05f * level});
                nodes[chain].push_back(t);
                parent = t;
            }
        }
    }
    void ReadAll() {
        for (auto& chain : nodes)
            for (Transform* t : chain) {
                t->Position();
                t->Rotation();
                t->LossyScale();
            }
    }
    // Destroyed nodes stay in the vectors, so they are skipped here.
    void ExpectAllExact() {
        for (auto& chain : nodes)
            for (Transform* t : chain)
                if (t->gameObject()->IsAlive()) ExpectExact(t);
    }
    Engine engine;
    std::vector<Transform*> nodes[2];
};

TEST_F(TransformCacheTest, KeptWorldValuesMatchAFreshDerivationAfterEveryKindOfWrite) {
    // The writes share one hierarchy and none is undone, so their order matters. When n[0][4] goes
    // to the root, for example, its parent n[0][3] already hangs under n[1][4].
    const std::vector<std::pair<std::string, std::function<void(std::vector<Transform*>*)>>> writes{
        {"parent position",
         [](auto* n) {
             n[0][1]->SetLocalPosition({-4.0f, 2.5f, 9.1f});
         }},
        {"parent rotation",
         [](auto* n) {
             n[0][2]->SetLocalEulerAngles({31.0f, -12.0f, 5.0f});
         }},
        {"parent scale",
         [](auto* n) {
             n[0][0]->SetLocalScale({2.0f, 0.5f, 1.7f});
         }},
        {"own local pose",
         [](auto* n) {
             n[0][5]->SetLocalPosition({0.3f, 0.2f, 0.1f});
         }},
        {"world pose in the middle",
         [](auto* n) {
             // The check asks for the world pose that the stored local pose yields, which rounding
             // may make differ slightly from the one passed in.
             n[0][3]->SetPositionAndRotation({5, 6, 7}, Quaternion::Euler(1, 2, 3));
         }},
        {"translate and rotate",
         [](auto* n) {
             n[1][2]->Translate({0.5f, 0, 2.0f});
             n[1][4]->Rotate({0, 45, 0}, true);
         }},
        {"reparent keeping the world pose", [](auto* n) { n[0][3]->SetParent(n[1][4], true); }},
        {"reparent keeping the local pose", [](auto* n) { n[1][2]->SetParent(n[0][1], false); }},
        {"to the root", [](auto* n) { n[0][4]->SetParent(nullptr, true); }},
        {"children detached", [](auto* n) { n[1][1]->DetachChildren(); }},
        {"a branch destroyed",
         [](auto* n) {
             GameObject* extra = GameObject::Create("extra", n[0][2]);
             extra->transform()->Position();
             Object::DestroyImmediate(n[0][4]->gameObject());
             n[0][3]->SetLocalScale({1.1f, 1.2f, 1.3f});
         }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        ReadAll();
        write(nodes);
        ExpectAllExact();
        ReadAll();  // and again once kept
        ExpectAllExact();
    }
}

// The write hits the root and the reads are five levels below it, so the change has to reach the
// leaf through the whole chain.
TEST_F(TransformCacheTest, DerivedReadsUseTheKeptRotation) {
    Transform* leaf = nodes[1][5];
    ReadAll();
    nodes[1][0]->SetLocalEulerAngles({0, 90, 0});
    const Quaternion fresh = FreshRotation(leaf);
    // Bits wants a rotation in the middle, so the same value fills that slot on both sides and the
    // two directions are what is compared.
    EXPECT_EQ(Bits(leaf->Forward(), fresh, leaf->TransformDirection(Vector3::right())),
              Bits(fresh * Vector3::forward(), fresh, fresh * Vector3::right()));
    EXPECT_EQ(Bits(leaf->TransformPoint({1, 2, 3}), fresh, FreshScale(leaf)),
              Bits(PointUp(leaf, {1, 2, 3}), fresh, leaf->LossyScale()));
}

}  // namespace
