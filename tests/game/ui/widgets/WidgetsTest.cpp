/*
 * Exercises the game's small UI widgets inside a running engine: multi-click, sliding panel,
 * recycling scroll list, greying, event propagation, ad button state, second texture coordinates
 * and an invisible button. Each test describes its objects as JSON, has them instantiated under a
 * fresh canvas, and looks up widgets by path. Time passes only by running frames, and input is
 * injected at screen positions, so hit testing decides who receives it. The grey material is
 * loaded asynchronously and shared through UIUtility, so tests that compare against it load it and
 * run frames first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/systems/GameLogicException.h"
#include "game/ui/UIFormFixture.h"
#include "game/ui/widgets/EmptyButton.h"
#include "game/ui/widgets/ImageWithUV2.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "game/ui/widgets/MultiClickInvoker.h"
#include "game/ui/widgets/PropagateEventTrigger.h"
#include "game/ui/widgets/RewardAdButtonStatusRefresher.h"
#include "game/ui/widgets/ScrollListEnhancement.h"
#include "game/ui/widgets/UIGrayHandler.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldDescription.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

using namespace game;

namespace {

// A list item view that only knows its root.
class TestListItem final : public platform::Behaviour, public ScrollListEnhancement::IItem {
public:
    // The item has no serialized fields, so there is nothing to describe.
    static void Describe(platform::FieldSet<TestListItem>&) {}
    platform::RectTransform* RootRectTransform() const override { return GetComponent<platform::RectTransform>(); }
};

// One point serves as both anchors and the pivot. Because the two anchors coincide, sizeDelta is
// the actual size and does not stretch with the parent. The default centres the rectangle; {0, 1}
// ties it to the top left corner.
nlohmann::json Rect(std::vector<float> pos, std::vector<float> size, std::vector<float> anchorPivot = {0.5f, 0.5f}) {
    return {{"type", "RectTransform"},
            {"fields",
             {{"anchorMin", anchorPivot},
              {"anchorMax", anchorPivot},
              {"pivot", anchorPivot},
              {"anchoredPosition", pos},
              {"sizeDelta", size}}}};
}

// Widgets on a screen-space canvas of their own, built from template text as a form's would be.
class WidgetsTest : public test::UIFormFixture {
protected:
    // The scroll list template names this component by its type string, so it has to be registered
    // before anything is built.
    void SetUp() override {
        UIFormFixture::SetUp();
        platform::ComponentRegistry::Register<TestListItem>("TestListItem");
    }

    // Takes the array of nodes to place under the canvas and returns the canvas object. Paths,
    // both in the fields and in Find, start below the canvas, as in "Panel/Root".
    platform::GameObject* Build(nlohmann::json children) {
        nlohmann::json root = {
            {"name", "Canvas"},
            {"layer", 5},
            {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"renderMode", 0}}}}}},
            {"children", std::move(children)}};
        templates.push_back(std::make_unique<platform::ObjectTemplate>("Test/Widgets.prefab", root));
        return templates.back()->Instantiate();
    }
    // Gives null both when the path does not exist and when the object there lacks the component.
    template <class T>
    static T* Find(platform::GameObject* root, const std::string& path) {
        platform::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Aims at a screen point, not at an object: whatever the hit test finds there gets the press
    // and release, handled in one frame.
    void Tap(platform::Vector2 at) {
        platform::EventSystem::InjectPointerDown(0, at);
        platform::EventSystem::InjectPointerUp(0, at);
        Frames(1);
    }

    // Keeps each template alive until the fixture object itself is destroyed, which is after
    // TearDown.
    std::vector<std::unique_ptr<platform::ObjectTemplate>> templates;
};

TEST_F(WidgetsTest, MultiClickFiresAfterEnoughQuickTapsAndALateTapStartsOver) {
    auto* root = Build({{{"name", "Target"},
                         {"components",
                          {Rect({0, 0}, {200, 200}),
                           {{"type", "Image"}},
                           {{"type", "MultiClickInvoker"}, {"fields", {{"validClickTimes", 3}}}}}}}});
    auto* invoker = Find<MultiClickInvoker>(root, "Target");
    int fired = 0;
    invoker->OnClick().AddListener([&] { ++fired; });
    // The target is centred on the canvas, so this screen point lies on it.
    const platform::Vector2 centre{540, 960};
    for (int i = 0; i < 3; ++i)
        Tap(centre);
    EXPECT_EQ(fired, 1);

    Tap(centre);
    Frames(90);  // 1.5 s later: too late, the series ends and this tap starts none
    Tap(centre);
    EXPECT_EQ(invoker->ClickCount(), 0);
    // These two taps bring the count to 2 and must not fire. Had the late tap counted as the first
    // of a new series, the second of them would have been the third click.
    Tap(centre);
    Tap(centre);
    EXPECT_EQ(fired, 1);
    Tap(centre);
    EXPECT_EQ(fired, 2);
}

TEST_F(WidgetsTest, SlidePanelMovesInAndAMoveOutCancelsTheMoveInsCallback) {
    auto* root = Build(
        {{{"name", "Panel"},
          {"components",
           {Rect({0, 0}, {100, 100}),
            {{"type", "MoveInAndOutPanel"},
             {"fields",
              {{"rootTransform", "Panel/Root"}, {"insidePoint", "Panel/Inside"}, {"outsidePoint", "Panel/Outside"}}}}}},
          {"children",
           {{{"name", "Root"}, {"components", {Rect({0, 0}, {50, 50})}}},
            {{"name", "Inside"}, {"components", {Rect({0, 100}, {1, 1})}}},
            {{"name", "Outside"}, {"components", {Rect({0, 600}, {1, 1})}}}}}}});
    auto* panel = Find<MoveInAndOutPanel>(root, "Panel");
    // The widget moves this child between the two marker objects; the markers differ only in
    // height, at 100 and 600, so comparing y is enough.
    platform::Transform* panelRoot = panel->RootTransform();
    bool movedIn = false;
    panel->MoveIn([&] { movedIn = true; });
    EXPECT_TRUE(panel->IsMoving());
    // Read before any frame has run: MoveIn places the root at the outside point at once, whatever
    // position it had.
    EXPECT_FLOAT_EQ(panelRoot->Position().y, panel->OutsidePoint()->Position().y) << "jumps outside first";
    Frames(65);
    EXPECT_TRUE(movedIn);
    EXPECT_FALSE(panel->IsMoving());
    EXPECT_NEAR(panelRoot->Position().y, panel->InsidePoint()->Position().y, 0.01f);

    // The first move set this flag, so it is cleared to show whether the second move calls back.
    movedIn = false;
    bool movedOut = false;
    panel->MoveIn([&] { movedIn = true; });
    // Short of a full move, so MoveOut arrives while the panel is still sliding in.
    Frames(20);
    panel->MoveOut([&] { movedOut = true; });
    // With the 20 frames before, 85 have passed since MoveIn, more than the 65 that completed the
    // first move. A move that had not been stopped would have called back by now.
    Frames(65);
    EXPECT_FALSE(movedIn) << "the stopped move never calls back";
    EXPECT_TRUE(movedOut);
    EXPECT_NEAR(panelRoot->Position().y, panel->OutsidePoint()->Position().y, 0.01f);
}

TEST_F(WidgetsTest, ScrollListKeepsOnlyVisibleItemsAndScrollsAnItemToTheLeadingEdge) {
    struct Case {
        int layout;
        float expectedX, expectedY;
    };
    // Layout 1 scrolls sideways and 0 up and down. Item 5 starts at 20 + 5 * 110 = 570, and the
    // list stops one space of 10 before it, at 560. The content moves left for the horizontal
    // case, giving a negative x, and up for the vertical one, giving a positive y.
    for (const Case c : {Case{1, -560.0f, 0.0f}, Case{0, 0.0f, 560.0f}}) {
        const std::vector<float> topLeft{0, 1};
        nlohmann::json item = {{"name", "Item"},
                               {"components", {Rect({0, 0}, {100, 100}, topLeft), {{"type", "TestListItem"}}}}};
        // The array is spelled out because braces around a single json value may be taken as a
        // copy of that value and not as a list holding it.
        nlohmann::json contentNode = {{"name", "Content"},
                                      {"components", {Rect({0, 0}, {350, 350}, topLeft)}},
                                      {"children", nlohmann::json::array({item})}};
        nlohmann::json fields = {{"itemSize", {100, 100}},
                                 {"layout", c.layout},
                                 {"padding", {{"left", 20}, {"top", 20}, {"right", 20}, {"bottom", 20}}},
                                 {"space", 10},
                                 {"scrollViewRoot", "View"},
                                 {"scrollContentRoot", "View/Content"},
                                 {"listTemplateRectTransform", "View/Content/Item"}};
        nlohmann::json view = {
            {"name", "View"},
            {"components",
             {Rect({0, 0}, {350, 350}, topLeft), {{"type", "ScrollListEnhancement"}, {"fields", fields}}}},
            {"children", nlohmann::json::array({contentNode})}};
        auto* root = Build(nlohmann::json::array({view}));
        auto* list = Find<ScrollListEnhancement>(root, "View");
        std::vector<int> shown, hidden;
        int created = 0;
        // Callbacks are bound before the first refresh because the refresh itself creates and
        // shows items, without waiting for a frame.
        list->BindCallback([&](ScrollListEnhancement::IItem*) { ++created; },
                           [&](ScrollListEnhancement::IItem*, int i) { shown.push_back(i); },
                           [&](ScrollListEnhancement::IItem*, int i) { hidden.push_back(i); });
        list->RefreshItemCount(20);
        // 350 wide or high from 20 in, 110 a step: items 0 to 3 are in view.
        EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
        // Item 3 starts at 20 + 3 * 110 = 350, exactly on the far edge, and still gets a view,
        // which makes four.
        EXPECT_EQ(list->AllItems().size(), 4u);

        ScrollListEnhancement::IItem* target = nullptr;
        bool called = false;
        // The callback receives the item's view, so the view for index 5 must exist by the time
        // scrolling ends.
        list->ScrollToDataIndexAtListFirst(5, 0.0f, 0.2f, [&](ScrollListEnhancement::IItem* item) {
            called = true;
            target = item;
        });
        Frames(20);
        ASSERT_TRUE(called);
        const platform::Vector3 content = list->ScrollContentRoot()->transform()->LocalPosition();
        EXPECT_NEAR(content.x, c.expectedX, 0.01f);
        EXPECT_NEAR(content.y, c.expectedY, 0.01f);
        ASSERT_NE(target, nullptr) << "the scrolled-to item is live when the callback runs";
        // Item 4 ends exactly at the edge and still counts as the first visible one.
        EXPECT_EQ(list->CurrentItemStartIndex(), 4);
        // Visible items are counted from the start index, so with item 4 first, position 1 is item
        // 5.
        EXPECT_EQ(target, list->GetVisibleItem(1));
        EXPECT_TRUE(std::find(hidden.begin(), hidden.end(), 0) != hidden.end()) << "item 0 left the view";
        // At offset 560 the view reaches to 910 and item 8 starts at 900, so the nine items 0 to 8
        // have been needed. Fewer than nine creations means some views served twice.
        EXPECT_LT(created, 9) << "released views are reused";

        // Cleared so that only the hides caused by emptying the list are counted; each live view
        // must be hidden exactly once.
        hidden.clear();
        const std::size_t live = list->AllItems().size();
        list->RefreshItemCount(0);
        EXPECT_TRUE(list->AllItems().empty());
        EXPECT_EQ(hidden.size(), live);
        // Removes the canvas at once so the next layout starts without this one on screen.
        platform::Object::DestroyImmediate(root);
    }
}

// The template item has a rectangle but no component implementing IItem. The error comes out of
// the refresh that makes the copies, and names the object without any clone suffix.
TEST_F(WidgetsTest, ScrollListItemWithoutItemComponentFailsNamingTheCopy) {
    auto* root = Build({{{"name", "View"},
                         {"components",
                          {Rect({0, 0}, {350, 350}),
                           {{"type", "ScrollListEnhancement"},
                            {"fields",
                             {{"scrollViewRoot", "View"},
                              {"scrollContentRoot", "View/Content"},
                              {"listTemplateRectTransform", "View/Content/Plain"}}}}}},
                         {"children",
                          {{{"name", "Content"},
                            {"components", {Rect({0, 0}, {350, 350})}},
                            {"children", {{{"name", "Plain"}, {"components", {Rect({0, 0}, {100, 100})}}}}}}}}}});
    auto* list = Find<ScrollListEnhancement>(root, "View");
    try {
        list->RefreshItemCount(3);
        // FAIL records the failure and returns; by default it does not throw, so the handler below
        // does not swallow it.
        FAIL() << "expected a GameLogicException";
    } catch (const GameLogicException& e) {
        EXPECT_STREQ(e.what(), "game object Plain have no component: IItem");
    }
}

TEST_F(WidgetsTest, GreyHandlerGreysByLumaAndRestoresTheExactColours) {
    auto* root = Build(
        {{{"name", "Group"},
          {"components",
           {Rect({0, 0}, {100, 100}),
            {{"type", "UIGrayHandler"}, {"fields", {{"images", {"Group/Icon"}}, {"labelTexts", {"Group/Label"}}}}}}},
          {"children",
           {{{"name", "Icon"}, {"components", {Rect({0, 0}, {10, 10}), {{"type", "Image"}}}}},
            {{"name", "Label"},
             {"components",
              {Rect({0, 0}, {10, 10}), {{"type", "Text"}, {"fields", {{"color", {0.2, 0.6, 1.0, 0.5}}}}}}}}}}}});
    // SetGray needs the material to be there already, so the load is started and given two frames,
    // and the check below stops the test if it has not arrived.
    UIUtility::LoadGrayMaterialAsync().Forget();
    Frames(2);
    ASSERT_NE(UIUtility::GrayMaterial(), nullptr);
    auto* handler = Find<UIGrayHandler>(root, "Group");
    auto* label = Find<platform::Text>(root, "Group/Label");
    // Luma folds three channels into one value, so the colour cannot be worked back from the grey.
    // The exact comparison at the end holds only if the handler remembers the original.
    const platform::Color origin = label->GetColor();
    handler->SetGray(true);
    // 0.0598 + 0.3522 + 0.114 = 0.526 for all three channels; alpha stays at 0.5.
    const float luma = 0.299f * 0.2f + 0.587f * 0.6f + 0.114f * 1.0f;
    EXPECT_FLOAT_EQ(label->GetColor().r, luma);
    EXPECT_FLOAT_EQ(label->GetColor().g, luma);
    EXPECT_FLOAT_EQ(label->GetColor().b, luma);
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.5f);
    // Images are greyed by swapping their material, texts by changing their colour.
    EXPECT_EQ(handler->Images()[0]->GetMaterial(), UIUtility::GrayMaterial());
    handler->SetGray(false);
    EXPECT_EQ(label->GetColor(), origin);
    // The icon had no material of its own in the template, so restoring it means null again.
    EXPECT_EQ(handler->Images()[0]->GetMaterial(), nullptr);
}

TEST_F(WidgetsTest, PropagatingTriggerKeepsItsClicksAndPassesTheRestToItsParent) {
    for (const bool stopAll : {false, true}) {
        auto* root = Build(
            {{{"name", "Scroll"},
              {"components", {Rect({0, 0}, {600, 600}), {{"type", "Image"}}, {{"type", "EventTrigger"}}}},
              {"children",
               {{{"name", "Item"},
                 {"components",
                  {Rect({0, 0}, {200, 200}),
                   {{"type", "Image"}},
                   {{"type", "PropagateEventTrigger"}, {"fields", {{"isStopAllEventPropagate", stopAll}}}}}}}}}}});
        std::vector<std::string> parent, item;
        auto* parentTrigger = Find<platform::EventTrigger>(root, "Scroll");
        // The parent listens for clicks too, so a click that leaked through would show up in its
        // list. The kind is captured by value because the loop variable is gone by the time an
        // event arrives.
        for (auto kind : {platform::EventTriggerType::PointerDown, platform::EventTriggerType::BeginDrag,
                          platform::EventTriggerType::Drag, platform::EventTriggerType::PointerClick})
            parentTrigger->AddEntry(kind, [&parent, kind](platform::BaseEventData&) {
                parent.push_back(std::to_string(static_cast<int>(kind)));
            });
        UIUtility::AddPropagateEventListener(root->transform()->Find("Scroll/Item")->gameObject(),
                                             platform::EventTriggerType::PointerClick,
                                             [&item](platform::BaseEventData&) { item.push_back("click"); });
        const platform::Vector2 centre{540, 960};
        Tap(centre);
        EXPECT_EQ(item, std::vector<std::string>{"click"});
        // Press, a move of 50 and release are all injected before one frame, and the move is
        // enough to begin a drag.
        platform::EventSystem::InjectPointerDown(0, centre);
        platform::EventSystem::InjectPointerMove(0, centre + platform::Vector2(0, 50));
        platform::EventSystem::InjectPointerUp(0, centre + platform::Vector2(0, 50));
        Frames(1);
        const std::vector<std::string> passed{"2", "2", "13", "5"};  // down, down, begin drag, drag
        // The tap contributes one press and the drag gesture a press, a drag start and a drag.
        // With propagation stopped, none of them reach the parent.
        EXPECT_EQ(parent, stopAll ? std::vector<std::string>{} : passed) << stopAll;
        // Both rounds use the same screen point, so the first canvas must be gone before the
        // second is tapped.
        platform::Object::DestroyImmediate(root);
    }
}

// The test creates no ad system, and the refresher then treats the button as unavailable and gives
// its image the grey material.
TEST_F(WidgetsTest, AdButtonIsGreyWithoutAnAdSystemAndResetsOnDisable) {
    UIUtility::LoadGrayMaterialAsync().Forget();
    Frames(2);
    auto* root = Build({{{"name", "Ad"},
                         {"components",
                          {Rect({0, 0}, {100, 100}),
                           {{"type", "Image"}},
                           {{"type", "Button"}, {"fields", {{"targetGraphic", "Ad"}}}},
                           {{"type", "RewardAdButtonStatusRefresher"}, {"fields", {{"targetButton", "Ad"}}}}}}}});
    Frames(1);
    auto* image = Find<platform::Image>(root, "Ad");
    EXPECT_EQ(image->GetMaterial(), UIUtility::GrayMaterial());
    // Clearing the material by hand shows that the refresher keeps checking: 70 frames are a
    // little over a second, long enough for another check to put it back.
    image->SetMaterial(nullptr);
    Frames(70);
    EXPECT_EQ(image->GetMaterial(), UIUtility::GrayMaterial()) << "checked again within a second";
    // A tilt left on the button must be undone when the refresher is disabled.
    root->transform()->Find("Ad")->SetLocalRotation(platform::Quaternion::Euler(0, 0, 20));
    Find<RewardAdButtonStatusRefresher>(root, "Ad")->SetEnabled(false);
    EXPECT_EQ(root->transform()->Find("Ad")->LocalRotation(), platform::Quaternion::identity());
}

TEST_F(WidgetsTest, SecondTextureCoordinatesSpanTheQuadAndTheEmptyButtonDrawsNothingButCatchesTaps) {
    auto* root =
        Build({{{"name", "Flow"}, {"components", {Rect({0, 0}, {100, 50}), {{"type", "ImageWithUV2"}}}}},
               {{"name", "Catcher"}, {"components", {Rect({0, 0}, {2000, 3000}), {{"type", "EmptyButton"}}}}}});
    platform::VertexHelper vh;
    Find<ImageWithUV2>(root, "Flow")->BuildMesh(vh);
    // Fatal, because the loop below reads four vertices by index.
    ASSERT_EQ(vh.CurrentVertCount(), 4);
    // Left top, left bottom, right bottom, right top: the second set runs from 0 to 1 on both
    // axes, whatever the 100 by 50 size.
    const platform::Vector2 expected[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(vh.GetVertex(i).uv1, expected[i]) << i;

    auto* catcher = Find<EmptyButton>(root, "Catcher");
    // The helper still holds the four vertices of the previous mesh, so a count of zero shows that
    // the button clears it and adds nothing.
    catcher->BuildMesh(vh);
    EXPECT_EQ(vh.CurrentVertCount(), 0);
    // The point is far from the small centred image but inside the 2000 by 3000 button, which is
    // hit although it draws nothing.
    EXPECT_EQ(platform::UIRaycaster::Raycast({100, 100}).gameObject.Get(), catcher->gameObject());
}

}  // namespace
