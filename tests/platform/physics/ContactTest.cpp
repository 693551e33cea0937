/*
 * Checks which physics callbacks arrive, at which object, in what order and with what data, and
 * how layers filter contacts. Listeners attached through Listen write into one log owned by the
 * fixture, so a test can compare the order of events across objects. Scenes are built with
 * StaticBox and DynamicBox and advanced by engine frames, because callbacks come out of the
 * simulation. The last tests cover settings that fail to load and callbacks that remove the
 * objects they touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/Collision.h"
#include "platform/runtime/Engine.h"
#include "support/TestPaths.h"

using namespace platform;
using namespace physics_test;

namespace {

// Records every physics callback its object receives.
struct Listener : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Copies kept past the callback, so a test can read contacts and impulse after many more
    // frames have run.
    std::vector<Collision> enters;
    void Note(const std::string& what, Collider* other) {
        // An entry reads "receiver.Event:Other", for example "ball.TriggerEnter:Gate"; a null
        // collider is written as "?".
        if (log) log->push_back(name + "." + what + ":" + (other ? other->gameObject()->Name() : "?"));
    }
    void OnCollisionEnter(const Collision& c) override {
        enters.push_back(c);
        Note("CollisionEnter", c.collider());
    }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider()); }
    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
};

class ContactTest : public ::testing::Test {
protected:
    Listener* Listen(GameObject* go, const std::string& name) {
        auto* l = go->AddComponent<Listener>();
        l->log = &log;
        l->name = name;
        return l;
    }
    Engine engine;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ContactTest, TriggerReportsEnterAndExitOnceToBothSides) {
    BoxCollider* gate = StaticBox("Gate", {0, 0, 5}, {4, 4, 1});
    gate->SetIsTrigger(true);
    Listen(gate->gameObject(), "gate");
    Rigidbody* ball = DynamicBox("Ball", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Without gravity the ball keeps to the line through the gate's centre.
    ball->SetUseGravity(false);
    Listen(ball->gameObject(), "ball");
    engine.RunFrames(2);
    ball->SetVelocity({0, 0, 5});
    // The gate spans z 4.5 to 5.5 and the ball reaches 0.25 m ahead, so it enters after 4.25 m
    // (0.85 s) and leaves after 5.75 m (1.15 s). Two seconds cover both and end near z = 10.
    engine.RunFrames(Frames(2.0f));  // passes through the 1 m gate at 5 m/s
    // The whole log is compared, so a repeated or extra callback fails the test as much as a
    // missing one.
    EXPECT_EQ(log, (std::vector<std::string>{"gate.TriggerEnter:Ball", "ball.TriggerEnter:Gate",
                                             "gate.TriggerExit:Ball", "ball.TriggerExit:Gate"}));
    EXPECT_GT(ball->transform()->Position().z, 8.0f);  // a trigger does not stop it
}

TEST_F(ContactTest, CollisionEnterCarriesAnOwnedCopyWithTheImpulse) {
    BoxCollider* ground = StaticBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    // The box's underside starts at y = 1 and the ground's top is at 0. The 1 m fall takes about
    // 0.45 s, which leaves a second of resting contact in which a second enter would show.
    Rigidbody* box = DynamicBox("Box", {0, 1.5f, 0}, {1, 1, 1}, 2.0f);
    Listener* l = Listen(box->gameObject(), "box");
    engine.RunFrames(Frames(1.5f));
    ASSERT_FALSE(l->enters.empty());
    EXPECT_EQ(log.front(), "box.CollisionEnter:Ground");
    const Collision& c = l->enters.front();
    EXPECT_EQ(c.collider(), ground);
    // The ground is a collider without a body, so the collision has a collider and an object but
    // no rigidbody.
    EXPECT_EQ(c.rigidbody(), nullptr);
    EXPECT_EQ(c.gameObject(), ground->gameObject());
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);  // towards the receiver
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    // Fell 1 m: about 4.4 m/s on impact, stopped by the ground: 2 kg × 4.4 m/s upward.
    EXPECT_GT(c.impulse.y, 6.0f);
    EXPECT_LT(c.impulse.y, 12.0f);
    // Positive although the box moves down: the relative velocity points the same way as the
    // normal, up towards the receiver.
    EXPECT_GT(c.relativeVelocity.y, 3.5f);
    // Still touching: no second enter, no exit.
    EXPECT_EQ(l->enters.size(), 1u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "box.CollisionExit:Ground"), 0);
}

TEST_F(ContactTest, CallbacksArePerColliderAndReachTheBodysObject) {
    StaticBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 1, 0});
    GameObject* front = GameObject::Create("Front", car->transform());
    // The underside of Front starts at 1 - 0.25 - 0.25 = 0.5 and that of Rear at 1 + 0.5 - 0.25 =
    // 1.25, so Front lands first.
    front->transform()->SetLocalPosition({0, -0.25f, 1});
    front->AddComponent<BoxCollider>()->SetSize({1, 0.5f, 1});
    GameObject* rear = GameObject::Create("Rear", car->transform());
    rear->transform()->SetLocalPosition({0, 0.5f, -1});  // higher: never touches
    rear->AddComponent<BoxCollider>()->SetSize({1, 0.5f, 1});
    car->AddComponent<Rigidbody>();
    Listen(car, "car");
    Listen(front, "front");
    Listen(rear, "rear");
    engine.RunFrames(Frames(0.5f));
    ASSERT_GE(log.size(), 2u);
    // The object holding the touched collider hears of the contact before the object holding the
    // body.
    EXPECT_EQ(log[0], "front.CollisionEnter:Ground");
    EXPECT_EQ(log[1], "car.CollisionEnter:Ground");
    // rfind with position 0 matches only at the start, so this tests for the prefix "rear.".
    // Sharing a body with Front must not bring Rear its callbacks.
    for (const std::string& e : log)
        EXPECT_EQ(e.rfind("rear.", 0), std::string::npos) << e;
}

TEST_F(ContactTest, LayerMatrixFiltersContactsAndQueriesFollowLayerChanges) {
    // The ignored pairs and layer names checked below come from the game's settings, so they are
    // loaded before anything is built.
    LoadGameLayers();
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));
    EXPECT_EQ(LayerMask::NameToLayer("Road"), 10);
    StaticBox("Road", {0, -0.5f, 0}, {10, 1, 10}, 10);
    Rigidbody* lower = DynamicBox("CarA", {0, 0.5f, 0}, {1, 1, 1}, 1.0f, 8);
    Rigidbody* upper = DynamicBox("CarB", {0, 2.0f, 0}, {1, 1, 1}, 1.0f, 8);
    engine.RunFrames(Frames(1.5f));
    // Car against car passes through; both rest on the road.
    EXPECT_NEAR(lower->transform()->Position().y, 0.5f, 0.02f);
    // Had the two cars collided, this one would rest on the other at 1.5.
    EXPECT_NEAR(upper->transform()->Position().y, 0.5f, 0.02f);
    // Another layer collides again.
    upper->gameObject()->SetLayer(0);
    // The two boxes now share one place, so the upper one is lifted clear first. Dropped again, it
    // lands on the lower box's top at 1.0, which puts its centre at 1.5.
    upper->SetPosition({0, 2.0f, 0});
    engine.RunFrames(Frames(1.5f));
    EXPECT_NEAR(upper->transform()->Position().y, 1.5f, 0.03f);
    // Queries see the layer change at once.
    RaycastHit hit;
    // The upper box is nearer to the ray but now on layer 0; a query still using its old layer
    // would return it.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit, 10.0f, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject(), lower->gameObject());
    // Set as (0, 8) and read as (8, 0): a pair has no order.
    Physics::IgnoreLayerCollision(0, 8, true);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
}

TEST_F(ContactTest, SettingsFileErrorsNameTheFile) {
    EXPECT_THROW(Physics::LoadSettings("/nonexistent/Physics.json"), std::runtime_error);
    try {
        PhysicsSettings::Load(std::string(test_support::FixturesDir()) + "/no-such-file.json");
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-file.json"), std::string::npos);
    }
}

TEST_F(ContactTest, ACallbackMayDeactivateOrDestroyWhatItTouches) {
    struct Remover : Behaviour {
        void OnCollisionEnter(const Collision& c) override { c.gameObject()->SetActive(false); }
    };
    struct Destroyer : Behaviour {
        // Destroy is deferred, so the faller still exists while the rest of this frame's callbacks
        // run.
        void OnTriggerEnter(Collider* other) override { Object::Destroy(other->gameObject()); }
    };
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20})->gameObject()->AddComponent<Remover>();
    // Three boxes land on the ground: the ground's callback deactivates each; their own listeners may still run.
    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.push_back(DynamicBox("Box", {2.0f * i, 0.6f, 0}, {1, 1, 1}));
        Listen(boxes.back()->gameObject(), "box");
    }
    BoxCollider* pit = StaticBox("Pit", {0, 5, 10}, {4, 4, 4});
    pit->SetIsTrigger(true);
    pit->gameObject()->AddComponent<Destroyer>();
    // An ObjectRef tests false once its object is destroyed, where a raw pointer would dangle. The
    // faller's underside starts at 8.5 and meets the pit's top at 7 after 1.5 m, about 0.55 s.
    ObjectRef<Rigidbody> faller = DynamicBox("Faller", {0, 9, 10}, {1, 1, 1});
    engine.RunFrames(Frames(1.5f));
    for (Rigidbody* b : boxes)
        EXPECT_FALSE(b->gameObject()->ActiveSelf());
    EXPECT_FALSE(faller);  // destroyed at the end of its frame
    // Ground and pit have no body, the three boxes are inactive and the faller is destroyed, so no
    // body may remain.
    EXPECT_EQ(PhysicsWorld::Current()->BodyCount(), 0u);
    // Further steps must run without meeting anything that was removed.
    engine.RunFrames(10);
}
