/*
 * Tests copying a live object tree: which values are carried over, where references point
 * afterwards, when the copy wakes, and what is left when copying fails. The fixture registers its
 * component types, starts an engine, and instantiates a scene in which an item refers to itself,
 * to its child and to an object outside its tree. Each test clones that item and compares the copy
 * with the original. What gets copied is governed by the fields a component lists in Describe.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldDescription.h"
#include "platform/assets/ObjectCloner.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// A plain struct nested in a component. Its marker shows that references are redirected inside
// nested values too, not only in a component's own fields.
struct CloneRange {
    float min = 0, max = 0;
    GameObject* marker = nullptr;
    static void Describe(FieldSet<CloneRange>& f) {
        f.Field("min", &CloneRange::min).Field("max", &CloneRange::max).Field("marker", &CloneRange::marker);
    }
};

// Carries one field of each kind the tests follow: plain values, a list, an object, a component,
// an ObjectRef, a nested struct and a list of components.
class ClonePart : public Behaviour {
public:
    float radius = 1.0f;
    std::string label;
    std::vector<int> values;
    GameObject* inside = nullptr;
    ClonePart* peer = nullptr;
    ObjectRef<Transform> outside;
    CloneRange range;
    std::vector<ClonePart*> peers;
    // Left out of Describe, so a copy keeps the default of 0.
    int notSerialized = 0;
    bool awokeWithPeer = false;
    // Records whether the reference was already set when Awake ran. The flag is not described
    // either, so a copy's value can only come from its own Awake.
    void Awake() override { awokeWithPeer = peer != nullptr; }

    static void Describe(FieldSet<ClonePart>& f) {
        f.Field("radius", &ClonePart::radius)
            .Field("label", &ClonePart::label)
            .Field("values", &ClonePart::values)
            .Field("inside", &ClonePart::inside)
            .Field("peer", &ClonePart::peer)
            .Field("outside", &ClonePart::outside)
            .Field("range", &ClonePart::range)
            .Field("peers", &ClonePart::peers);
    }
};

// Never given to the registry, which is what makes cloning it fail.
class Unregistered : public Behaviour {};

class ObjectClonerTest : public ::testing::Test {
protected:
    // Types are registered and the engine exists before the template is instantiated. Paths in the
    // template start below the root, and a component field such as "peer" names an object and
    // resolves to the component on it. The template is local to this method, so the objects
    // outlive it.
    void SetUp() override {
        ComponentRegistry::Register<ClonePart>("ClonePart");
        ComponentRegistry::Register<RectTransform>("RectTransform");
        engine = std::make_unique<Engine>();
        ObjectTemplate tpl("Test/Clone.prefab", nlohmann::json::parse(R"({
            "name": "Scene",
            "children": [
                {"name": "Outside", "children": [{"name": "Part", "components": [{"type": "ClonePart"}]}]},
                {"name": "Item", "layer": 5, "tag": "Player", "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
                 "components": [{"type": "ClonePart", "fields": {
                     "radius": 4.5, "label": "item", "values": [1, 2], "inside": "Item/Child", "peer": "Item/Child",
                     "outside": "Outside", "range": {"min": 1, "max": 2, "marker": "Item/Child"},
                     "peers": ["Item", "Item/Child", "Outside/Part"]}}],
                 "children": [
                     {"name": "Child", "active": false, "components": [
                         {"type": "RectTransform", "fields": {"anchoredPosition": [7, 8]}},
                         {"type": "ClonePart", "fields": {"peer": "Item"}}]}
                 ]}
            ]})"));
        root = tpl.Instantiate();
        item = root->transform()->Find("Item")->gameObject();
    }

    // The engine is owned here, while the two pointers below only refer to objects in the scene.
    std::unique_ptr<Engine> engine;
    GameObject* root = nullptr;
    GameObject* item = nullptr;
};

TEST_F(ObjectClonerTest, CopiesTheTreeWithReferencesInsideItPointingAtTheCopies) {
    // Set to something other than the default, so a copied value would be noticed.
    item->GetComponent<ClonePart>()->notSerialized = 9;
    GameObject* copy = ObjectCloner::Instantiate(item, root->transform());
    ASSERT_NE(copy, item);
    EXPECT_EQ(copy->transform()->Parent(), root->transform());
    EXPECT_EQ(copy->Name(), "Item");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->Tag(), "Player");
    EXPECT_EQ(copy->transform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform()->LocalScale(), Vector3(2, 2, 2));
    GameObject* child = copy->transform()->Find("Child")->gameObject();
    EXPECT_FALSE(child->ActiveSelf());

    auto* part = copy->GetComponent<ClonePart>();
    auto* original = item->GetComponent<ClonePart>();
    ASSERT_NE(part, original);
    EXPECT_EQ(part->radius, 4.5f);
    EXPECT_EQ(part->label, "item");
    EXPECT_EQ(part->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(part->notSerialized, 0) << "only serialized fields are copied";
    // References to objects within the cloned tree must lead to the copy's own child, not to the
    // original's.
    EXPECT_EQ(part->inside, child);
    EXPECT_EQ(part->peer, child->GetComponent<ClonePart>());
    EXPECT_EQ(part->range.max, 2.0f);
    EXPECT_EQ(part->range.marker, child);
    EXPECT_EQ(part->outside.Get(), root->transform()->Find("Outside")) << "outside the tree: the same object";
    ASSERT_EQ(part->peers.size(), 3u);
    EXPECT_EQ(part->peers[0], part);
    EXPECT_EQ(part->peers[1], child->GetComponent<ClonePart>());
    // This entry is the part under Outside, which was not cloned, so both lists hold the same
    // pointer.
    EXPECT_EQ(part->peers[2], original->peers[2]);
    // The child refers back to its parent, so the references form a cycle; the copied child must
    // point at the copied parent.
    EXPECT_EQ(child->GetComponent<ClonePart>()->peer, part);
    EXPECT_TRUE(part->awokeWithPeer) << "the copy wakes once its fields are set";
    // Cloning must leave the original's references as they were.
    EXPECT_EQ(original->peer, item->transform()->Find("Child")->gameObject()->GetComponent<ClonePart>());
}

TEST_F(ObjectClonerTest, AMovedRectangleIsCopiedWhereItIsAndAnInactiveOriginalStaysInactive) {
    auto* rect = item->transform()->Find("Child")->gameObject()->GetComponent<RectTransform>();
    // The template placed the rectangle at (7, 8). Moving it first shows that the copy is made
    // from the live state and not from the template.
    rect->SetAnchoredPosition({30, 40});
    item->SetActive(false);
    // A null parent leaves the copy at the top level.
    GameObject* copy = ObjectCloner::Instantiate(item, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->transform()->Parent(), nullptr);
    // The copy and its child are both switched on before the position is read, so it also has to
    // survive activation.
    copy->SetActive(true);
    copy->transform()->Find("Child")->gameObject()->SetActive(true);
    EXPECT_EQ(copy->transform()->Find("Child")->gameObject()->GetComponent<RectTransform>()->AnchoredPosition(),
              Vector2(30, 40));
}

TEST_F(ObjectClonerTest, AnUnregisteredComponentFailsAndLeavesNothingBehind) {
    // The component sits on the child, so the failure comes from inside the tree and not from the
    // item being cloned.
    item->transform()->Find("Child")->gameObject()->AddComponent<Unregistered>();
    const int before = root->transform()->ChildCount();
    EXPECT_THROW(ObjectCloner::Instantiate(item, root->transform()), std::runtime_error);
    // A frame runs before counting, so that any removal put off to the end of a frame has taken
    // place. The root must again have its two children, Outside and Item.
    engine->RunFrame();
    EXPECT_EQ(root->transform()->ChildCount(), before);
}

}  // namespace
