/*
 * Checks how JSON assets become live objects: prefab and scene data is loaded through AssetStore
 * or handed over inline, built by Instantiate or BuildInto, and compared with expected fields or
 * error texts. TestPart and TestSetting are types the asset files name, so the fixture registers
 * them and mounts its folder before a test loads anything. TestPart also records what it saw in
 * Awake, which shows whether fields and references were in place by then. Failure tests compare
 * the world's live object count before and after, so a failed build must not leave objects behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/AssetTypeRegistry.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldDescription.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/SceneAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/runtime/Engine.h"
#include "support/TestPaths.h"

using namespace platform;

namespace {

// Body is the default of TestPart::kind, so a loaded Spoiler can't be mistaken for a field left
// unset.
enum class PartKind { Body = 0, Wheel = 1, Spoiler = 2 };

// A nested group with its own Describe: TestPart lists range as one field, while min and max are
// bound here.
struct PartRange {
    float min = 0, max = 0;
    static void Describe(FieldSet<PartRange>& f) { f.Field("min", &PartRange::min).Field("max", &PartRange::max); }
};

// Mixes plain values, an enum, lists, a nested group, raw and tracked object references and a
// shared asset, so one component exercises many kinds of field. The defaults of radius, count,
// flag and kind differ from what TestCar is expected to give, so a skipped field shows up.
class TestPart : public Behaviour {
public:
    float radius = 1.0f;
    int count = 0;
    bool flag = false;
    std::string label;
    Vector3 offset;
    Color tint;
    std::vector<float> values;
    PartKind kind = PartKind::Body;
    GameObject* target = nullptr;
    TestPart* peer = nullptr;
    ObjectRef<Transform> anchor;
    std::shared_ptr<TextAsset> data;
    PartRange range;
    std::vector<TestPart*> peers;

    // -1 means Awake has not run. The default radius is 1.0 and TestCar gives 1.5, so this value
    // tells apart no Awake, Awake before the fields were set, and Awake after it.
    float radiusAtAwake = -1.0f;
    bool peerSetAtAwake = false;
    void Awake() override {
        radiusAtAwake = radius;
        peerSetAtAwake = peer != nullptr;
    }

    // Binds the names used in asset files to members. The names also appear in load errors, as in
    // "Root/Child (TestPart).radius", so renaming one here breaks the fixtures and the expected
    // texts.
    static void Describe(FieldSet<TestPart>& f) {
        f.Field("radius", &TestPart::radius)
            .Field("count", &TestPart::count)
            .Field("flag", &TestPart::flag)
            .Field("label", &TestPart::label)
            .Field("offset", &TestPart::offset)
            .Field("tint", &TestPart::tint)
            .Field("values", &TestPart::values)
            .Field("kind", &TestPart::kind)
            .Field("target", &TestPart::target)
            .Field("peer", &TestPart::peer)
            .Field("anchor", &TestPart::anchor)
            .Field("data", &TestPart::data)
            .Field("range", &TestPart::range)
            .Field("peers", &TestPart::peers);
    }
};

class TestSetting : public ScriptableObject {
public:
    float speed = 1.0f;
    // The current value is the fallback, so fields without "speed" keep 1.0. The second argument
    // is ignored.
    void Deserialize(const nlohmann::json& fields, const std::string&) override {
        speed = fields.value("speed", speed);
    }
};

class TemplateTest : public ::testing::Test {
protected:
    // The store and registries are reached through static calls rather than through the fixture,
    // so the cache is emptied around each test to keep one test's assets and counts from the next.
    void SetUp() override {
        const std::filesystem::path root = std::filesystem::path(test_support::FixturesDir()) / "assets";
        AssetStore::SetRoots({{root, root / "Game"}});
        AssetStore::Clear();
        ComponentRegistry::Register<TestPart>("TestPart");
        RegisterAssetType<TestSetting>("TestSetting");
    }
    void TearDown() override { AssetStore::Clear(); }

    // Takes the bare file name: "TestCar" becomes "Assets/Game/Entity/TestCar.prefab". A failed
    // load throws AssetError, while the cast gives null if the asset is of another kind.
    std::shared_ptr<ObjectTemplate> Template(const std::string& name) {
        return std::dynamic_pointer_cast<ObjectTemplate>(AssetStore::Load("Assets/Game/Entity/" + name + ".prefab"));
    }
    // Loading and instantiating both sit inside the try, so an error from either step comes back
    // as its text. An empty string means neither threw; exceptions of other types pass through and
    // fail the test.
    std::string ErrorOf(const std::string& name) {
        try {
            Template(name)->Instantiate();
        } catch (const AssetError& e) {
            return e.what();
        }
        return "";
    }

    // Built before SetUp and destroyed after TearDown, so the store is cleared while the engine is
    // still alive.
    Engine engine;
};

TEST_F(TemplateTest, InstantiateSetsFieldsAndResolvesReferencesBeforeAwake) {
    GameObject* car = Template("TestCar")->Instantiate();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Name(), "Car");
    EXPECT_EQ(car->Tag(), "Player");
    EXPECT_TRUE(car->ActiveInHierarchy());
    EXPECT_NEAR(car->transform()->LocalPosition().z, 3.0f, 1e-5f);
    EXPECT_NEAR(car->transform()->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(car->transform()->LocalScale().x, 2.0f, 1e-5f);

    auto* part = car->GetComponent<TestPart>();
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(part->radiusAtAwake, 1.5f);
    // The peer sits on another object in the prefab, so references have to be resolved across the
    // whole tree before Awake runs.
    EXPECT_TRUE(part->peerSetAtAwake);
    EXPECT_EQ(part->count, 4);
    EXPECT_TRUE(part->flag);
    EXPECT_EQ(part->label, "body");
    EXPECT_FLOAT_EQ(part->offset.y, 1.0f);
    EXPECT_FLOAT_EQ(part->tint.a, 1.0f);
    EXPECT_EQ(part->values, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(part->kind, PartKind::Spoiler);
    EXPECT_FLOAT_EQ(part->range.max, 2.0f);

    Transform* frontLeft = car->transform()->Find("Body/FrontLeft");
    Transform* rearLeft = car->transform()->Find("Body/RearLeft");
    // Fatal on failure, since the lines below dereference both.
    ASSERT_TRUE(frontLeft && rearLeft);
    EXPECT_EQ(part->target, frontLeft->gameObject());
    EXPECT_EQ(part->peer, frontLeft->gameObject()->GetComponent<TestPart>());
    EXPECT_EQ(part->anchor.Get(), frontLeft->Find("Rim"));
    // A null entry counts towards the three instead of being dropped, so the other entries keep
    // their positions.
    ASSERT_EQ(part->peers.size(), 3u);
    EXPECT_EQ(part->peers[1], rearLeft->gameObject()->GetComponent<TestPart>());
    EXPECT_EQ(part->peers[2], nullptr);
    ASSERT_TRUE(part->data);
    EXPECT_EQ(part->data->Bytes().size(), 9u);
}

TEST_F(TemplateTest, PrefabInstancesTakeOverridesAndStayIndependent) {
    GameObject* car = Template("TestCar")->Instantiate();
    auto* front = car->transform()->Find("Body/FrontLeft")->gameObject();
    auto* rear = car->transform()->Find("Body/RearLeft")->gameObject();
    EXPECT_EQ(front->Layer(), 8);
    // The wheels differ in radius, 0.6 against 0.4, so a value given to one instance must not
    // reach its sibling.
    EXPECT_FLOAT_EQ(front->GetComponent<TestPart>()->radius, 0.6f);
    EXPECT_FLOAT_EQ(rear->GetComponent<TestPart>()->radius, 0.4f);
    EXPECT_EQ(front->GetComponent<TestPart>()->label, "wheel");
    // An override's reference is read in the outer file's scope.
    EXPECT_EQ(front->GetComponent<TestPart>()->peer, rear->GetComponent<TestPart>());
    // Only the front wheel's Rim is switched off: an override can reach a child inside an instance
    // without touching the other instance.
    EXPECT_FALSE(front->transform()->Find("Rim")->gameObject()->ActiveSelf());
    EXPECT_TRUE(rear->transform()->Find("Rim")->gameObject()->ActiveSelf());
    EXPECT_NEAR(front->transform()->LocalPosition().x, -1.0f, 1e-5f);

    GameObject* second = Template("TestCar")->Instantiate();
    EXPECT_NE(second, car);
    // Writing 9.0 to the second car must leave the first at 1.5, so component state is not shared
    // between instances.
    second->GetComponent<TestPart>()->radius = 9.0f;
    EXPECT_FLOAT_EQ(car->GetComponent<TestPart>()->radius, 1.5f);
    // Asset references share one object.
    EXPECT_EQ(second->GetComponent<TestPart>()->data, car->GetComponent<TestPart>()->data);
}

TEST_F(TemplateTest, InactiveInstantiationKeepsAwakeForLater) {
    // The false argument builds the car with its root inactive. Awake is held back until
    // SetActive(true), and by then the radius of 1.5 is already in place.
    GameObject* car = Template("TestCar")->Instantiate(nullptr, false);
    EXPECT_FALSE(car->ActiveSelf());
    EXPECT_FLOAT_EQ(car->GetComponent<TestPart>()->radiusAtAwake, -1.0f);
    car->SetActive(true);
    EXPECT_FLOAT_EQ(car->GetComponent<TestPart>()->radiusAtAwake, 1.5f);
}

TEST_F(TemplateTest, ErrorsNameTheFileAndObjectPathAndLeaveNothingBehind) {
    // Taken before the first failing build, as the baseline for the leak check after the loop.
    const std::size_t before = engine.GetWorld().LiveObjectCount();
    struct Case {
        const char* name;
        const char* expected;
    };
    // Spelling out Case on the entries is needed: a range-for over a braced list has to deduce the
    // element type, which bare braces don't give.
    for (const Case& c : {
             Case{"BadField", "Assets/Game/Entity/BadField.prefab: Root/Child (TestPart).radius: expected a number"},
             Case{"UnknownType",
                  "Assets/Game/Entity/UnknownType.prefab: Root/Child: unknown component type "
                  "\"NoSuchPart\""},
             Case{"Dangling",
                  "Assets/Game/Entity/Dangling.prefab: Root/Child (TestPart).target: reference "
                  "\"Nowhere\" names no object"},
             Case{"SelfInstance", "contains an instance of itself"},
         }) {
        // An empty result contains none of the expected texts, so a prefab that builds without an
        // error fails here too. The second ErrorOf call runs only when the check fails, to print
        // the actual text.
        EXPECT_NE(ErrorOf(c.name).find(c.expected), std::string::npos) << c.name << ": " << ErrorOf(c.name);
    }
    EXPECT_EQ(engine.GetWorld().LiveObjectCount(), before);
    // Broken JSON is reported by Load itself, before there is a template to instantiate, so this
    // case calls the store directly.
    try {
        AssetStore::Load("Assets/Game/Entity/Malformed.prefab");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Assets/Game/Entity/Malformed.prefab: malformed JSON"), std::string::npos);
    }
}

TEST_F(TemplateTest, StoreSharesOneObjectPerPathAndCountsHolders) {
    auto a = AssetStore::Load("Assets/Game/Data/Blob.bytes");
    auto b = AssetStore::Load("Assets/Game/Data/Blob.bytes");
    EXPECT_EQ(a, b);
    // The count follows Load and Unload calls, not shared_ptr copies: two loads give 2, and two
    // unloads give 0 although a and b still hold the object.
    EXPECT_EQ(AssetStore::RefCount("Assets/Game/Data/Blob.bytes"), 2);
    AssetStore::Unload(a.get());
    AssetStore::Unload(b.get());
    EXPECT_EQ(AssetStore::RefCount("Assets/Game/Data/Blob.bytes"), 0);
    // Still held here, so a new load finds the same object.
    EXPECT_EQ(AssetStore::Load("Assets/Game/Data/Blob.bytes"), a);

    // The returned shared_ptr is a temporary that dies with this statement, so the lock below
    // succeeds only because the store keeps the asset alive.
    std::weak_ptr<Asset> weak = AssetStore::Load("Assets/Game/Setting/TestSetting.asset");
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<TestSetting>(weak.lock())->speed, 7.5f);
    // The locked pointer lasts until the end of this statement, so the asset outlives the Unload
    // call and is freed right after it, leaving weak expired.
    AssetStore::Unload(weak.lock().get());
    EXPECT_TRUE(weak.expired());

    EXPECT_THROW(AssetStore::Load("Assets/Game/Data/Missing.bytes"), AssetError);
    EXPECT_THROW(AssetStore::Load("Assets/Game/Setting/UnknownSetting.asset"), AssetError);
    // A path that climbs above the mounted folders with ".." ends in AssetError, like a missing
    // file.
    EXPECT_THROW(AssetStore::Load("Assets/Game/../../etc/passwd"), AssetError);
}

TEST_F(TemplateTest, SceneBuildsRootsWithReferencesAcrossThem) {
    auto scene = std::dynamic_pointer_cast<SceneAsset>(AssetStore::Load("Assets/Game/Scene/TestScene.scene"));
    Scene* target = engine.GetWorld().CreateScene("TestScene");
    // Fills a scene that already exists. Root order is kept, which the indices 0 and 1 below rely
    // on.
    scene->BuildInto(target);
    ASSERT_EQ(target->GetRootGameObjects().size(), 2u);
    GameObject* lights = target->GetRootGameObjects()[0];
    GameObject* cars = target->GetRootGameObjects()[1];
    EXPECT_TRUE(lights->ActiveSelf());
    EXPECT_FALSE(cars->ActiveSelf());
    GameObject* car = cars->transform()->Find("Car")->gameObject();
    // The lights are the first root and the car sits under the second, so references can be
    // resolved only once both roots are built. That the car's parent is inactive makes no
    // difference.
    EXPECT_EQ(lights->GetComponent<TestPart>()->target, car);
    EXPECT_EQ(lights->GetComponent<TestPart>()->peer, car->GetComponent<TestPart>());
}

// Sizes and positions that would make a degenerate or unreachable collider fail the load, naming file and object
// path; a negative scale mirrors and loads.
TEST_F(TemplateTest, DegenerateSizesAndPositionsFailTheLoad) {
    // The inline prefabs below name collider and Rigidbody types; without registration they would
    // fail as unknown component types instead of on their values.
    RegisterPhysicsComponents();
    // Wraps the node under a root called Road, which is why the expected paths start with "Road/".
    // The template is made directly from JSON, so Inline.prefab need not exist on disk. The
    // explicit array matters: braces around a single json value may be read as a copy of it rather
    // than a list.
    auto build = [](const nlohmann::json& child) {
        nlohmann::json root = {{"name", "Road"}, {"children", nlohmann::json::array({child})}};
        ObjectTemplate("Assets/Game/Entity/Inline.prefab", root).Instantiate();
    };
    auto box = [](nlohmann::json fields) {
        return nlohmann::json{{"name", "Wall"}, {"components", {{{"type", "BoxCollider"}, {"fields", fields}}}}};
    };
    struct Case {
        const char* what;
        nlohmann::json node;
        // Matched as a substring, so an entry may give just the part of the message that matters.
        const char* error;
    };
    // Scales and positions report the offending axis: {1, 0, 1} fails with "y is 0", and
    // 2147483648 is far past the position limit of 100000. 1e39 is above the largest float, about
    // 3.4e38, so it is refused as out of range with no axis named. In the same way 4294967296,
    // which is 2^32, doesn't fit a 32-bit int. A wheel radius of -0.4 fails, although negative
    // scales and box sizes mirror.
    const std::vector<Case> cases = {
        {"zero scale",
         {{"name", "Wall"}, {"transform", {{"scale", {1, 0, 1}}}}},
         "Inline.prefab: Road/Wall.transform.scale: y is 0; a size lies between 0.001 and 10000 (negative to mirror)"},
        {"far entrance",
         {{"name", "Entrance"}, {"transform", {{"position", {0, 2147483648.0, 0}}}}},
         "Inline.prefab: Road/Entrance.transform.position: y is 2147483648; a position lies within 100000 of its "
         "parent"},
        {"beyond a float",
         {{"name", "Entrance"}, {"transform", {{"position", {0, 0, 1e39}}}}},
         "Inline.prefab: Road/Entrance.transform.position: 1e+39 is out of range"},
        {"huge scale",
         {{"name", "Wall"}, {"transform", {{"scale", {1e6, 1, 1}}}}},
         "Road/Wall.transform.scale: x is 1000000; a size lies between"},
        {"zero box", box({{"size", {2, 0, 2}}}), "Road/Wall (BoxCollider).size: y is 0"},
        {"far box centre", box({{"center", {0, -1e9, 0}}}), "Road/Wall (BoxCollider).center: y is -1000000000"},
        {"zero sphere",
         {{"name", "Ball"}, {"components", {{{"type", "SphereCollider"}, {"fields", {{"radius", 0}}}}}}},
         "Road/Ball (SphereCollider).radius: is 0; a size lies between 0.001 and 10000"},
        {"capsule along no axis",
         {{"name", "Pole"}, {"components", {{{"type", "CapsuleCollider"}, {"fields", {{"direction", 7}}}}}}},
         "Road/Pole (CapsuleCollider): direction must be 0, 1 or 2"},
        {"wheel without a radius",
         {{"name", "Wheel"}, {"components", {{{"type", "WheelCollider"}, {"fields", {{"radius", -0.4}}}}}}},
         "Road/Wheel (WheelCollider).radius: is -0.4"},
        {"whole number beyond an int",
         {{"name", "Body"}, {"components", {{{"type", "Rigidbody"}, {"fields", {{"constraints", 4294967296}}}}}}},
         "Road/Body (Rigidbody).constraints: 4294967296 is out of range"},
        {"massless body",
         {{"name", "Body"}, {"components", {{{"type", "Rigidbody"}, {"fields", {{"mass", 0}}}}}}},
         "Road/Body (Rigidbody): mass must be above 0"},
    };
    const std::size_t before = engine.GetWorld().LiveObjectCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            build(c.node);
            // Non-fatal, so one node that loads by mistake doesn't keep the remaining cases from
            // running.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.error));
        }
    }
    EXPECT_EQ(engine.GetWorld().LiveObjectCount(), before);

    // The same rule in a scene.
    Scene* scene = engine.GetWorld().CreateScene("Inline");
    // Objects in a scene are roots themselves, so the expected path starts at Finish with no
    // parent before it.
    nlohmann::json doc = {{"objects", {{{"name", "Finish"}, {"transform", {{"scale", {0, 1, 1}}}}}}}};
    try {
        SceneAsset("Assets/Game/Scene/Inline.scene", doc).BuildInto(scene);
        ADD_FAILURE() << "loaded";
    } catch (const AssetError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Inline.scene: Finish.transform.scale: x is 0"));
    }

    // Mirrored objects and colliders load.
    GameObject* mirrored =
        ObjectTemplate("Assets/Game/Entity/Inline.prefab",
                       nlohmann::json{{"name", "Road"},
                                      {"transform", {{"scale", {-1, 1, 1}}}},
                                      {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {-2, 1, 1}}}}}}}})
            .Instantiate();
    // The sign is kept in the stored scale: only the magnitude, here 1, has to lie between 0.001
    // and 10000.
    EXPECT_FLOAT_EQ(mirrored->transform()->LocalScale().x, -1.0f);
}

}  // namespace
