/*
 * Checks which object a screen point hits and which raycast targets count as visible. The tests
 * build canvases and images through UIScene, then query UIRaycaster, mostly through TopAt, which
 * reduces the answer to an object name. Sorting between and within canvases comes first, then what
 * is skipped, transparency, reported rectangles and clipping by masks. The queries are static and
 * are handed no scene, so they work on whatever objects the fixture has made. No frame is run
 * here: a changed setting has to count in the very next query.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/events/UIRaycaster.h"

using namespace platform;
using namespace platform::test;

namespace {

const Vector2 kCenter{540, 960};

class RaycastTest : public ::testing::Test {
protected:
    // A miss gives an empty string, so a test can expect "" for nothing hit. The object is read
    // just when the result is valid.
    std::string TopAt(Vector2 p) {
        RaycastResult r = UIRaycaster::Raycast(p);
        return r.IsValid() ? r.gameObject->Name() : "";
    }
    UIScene ui;
};

TEST_F(RaycastTest, HigherSortingOrderWinsWhateverTheCreationOrder) {
    Canvas* high = ui.MakeCanvas("High", 3100);
    Canvas* low = ui.MakeCanvas("Low", 1100);
    ui.MakeImage("OnHigh", high->gameObject(), kCenter);
    ui.MakeImage("OnLow", low->gameObject(), kCenter);
    EXPECT_EQ(TopAt(kCenter), "OnHigh");

    // 1000 now lies below Low's 1100, so the order flips without anything being created anew.
    high->SetSortingOrder(1000);
    EXPECT_EQ(TopAt(kCenter), "OnLow");

    std::vector<RaycastResult> all;
    UIRaycaster::RaycastAll(kCenter, all);
    // Results run from the top down, so index 1 is the covered image. The assert ends the test
    // before a shorter list could be indexed.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject->Name(), "OnHigh");
    EXPECT_EQ(all[1].depth, 1);
}

TEST_F(RaycastTest, WithinOneCanvasLaterInTheHierarchyIsOnTop) {
    Canvas* canvas = ui.MakeCanvas("Form", 3100);
    // Paint order is a parent, its children, then the next sibling: Back, Child, Front. Front
    // therefore covers Child, although Child sits deeper in the tree.
    Image* back = ui.MakeImage("Back", canvas->gameObject(), kCenter, {600, 600});
    ui.MakeImage("Front", canvas->gameObject(), kCenter);
    ui.MakeImage("Child", back->gameObject(), kCenter, {100, 100});
    EXPECT_EQ(TopAt(kCenter), "Front");
    // Moving the back panel last draws it, and its child, over the front one.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(TopAt(kCenter), "Child");
    // 250 px to the right is within Back's half width of 300, but beyond Front's 100 and Child's
    // 50.
    EXPECT_EQ(TopAt(kCenter + Vector2(250, 0)), "Back");
}

TEST_F(RaycastTest, NestedCanvasUsesItsParentsOrderUnlessItOverridesSorting) {
    Canvas* root = ui.MakeCanvas("Root", 1000);
    Canvas* other = ui.MakeCanvas("Other", 2000);
    ui.MakeImage("OnOther", other->gameObject(), kCenter);
    Canvas* nested = ui.MakeCanvas("Nested", 5000, root->gameObject());
    ui.MakeImage("InNested", nested->gameObject(), kCenter);
    // Nested's own 5000 does not count yet: it sorts with Root's 1000, under Other's 2000. With
    // the override on, 5000 beats 2000.
    EXPECT_EQ(TopAt(kCenter), "OnOther");
    nested->SetOverrideSorting(true);
    EXPECT_EQ(TopAt(kCenter), "InNested");
}

TEST_F(RaycastTest, SkipsWhatCannotBeHit) {
    Canvas* low = ui.MakeCanvas("Low", 1);
    Canvas* high = ui.MakeCanvas("High", 2);
    ui.MakeImage("Below", low->gameObject(), kCenter);
    Image* top = ui.MakeImage("Top", high->gameObject(), kCenter);
    auto* group = high->gameObject()->AddComponent<CanvasGroup>();

    // Each case makes Top unhittable in one way, so that the hit falls through to Below, and then
    // reverts it.
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    } cases[] = {
        {"not a raycast target", [&] { top->SetRaycastTarget(false); }, [&] { top->SetRaycastTarget(true); }},
        {"graphic disabled", [&] { top->SetEnabled(false); }, [&] { top->SetEnabled(true); }},
        {"object inactive", [&] { top->gameObject()->SetActive(false); }, [&] { top->gameObject()->SetActive(true); }},
        {"canvas disabled", [&] { high->SetEnabled(false); }, [&] { high->SetEnabled(true); }},
        {"group lets hits through", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; }},
        {"scaled to nothing", [&] { top->transform()->SetLocalScale(Vector3::zero()); },
         [&] { top->transform()->SetLocalScale(Vector3::one()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also proves that the case before was undone; a leftover setting could otherwise make
        // this one pass for the wrong reason.
        ASSERT_EQ(TopAt(kCenter), "Top");
        c.apply();
        EXPECT_EQ(TopAt(kCenter), "Below");
        c.undo();
    }
    // An inner group that ignores its parents is not let through by them.
    group->blocksRaycasts = false;
    // The inner group keeps its default blocksRaycasts, so Top is hit again while the outer group
    // still lets hits through.
    auto* inner = top->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    EXPECT_EQ(TopAt(kCenter), "Top");
}

TEST_F(RaycastTest, TransparentTargetsBlockHitsButAreNotVisible) {
    Canvas* low = ui.MakeCanvas("Low", 1);
    Canvas* high = ui.MakeCanvas("High", 2);
    ui.MakeImage("Below", low->gameObject(), kCenter);
    Image* mask = ui.MakeImage("Mask", high->gameObject(), kCenter, {1080, 1920});
    mask->SetAlpha(0.0f);
    EXPECT_EQ(TopAt(kCenter), "Mask");

    auto visible = UIRaycaster::VisibleTargets();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].gameObject->Name(), "Below");
    // Below is listed as visible, yet the transparent mask takes the hit at its centre.
    EXPECT_FALSE(visible[0].hitAtCenter);

    mask->SetAlpha(1.0f);
    // The image's own alpha is back at 1, so here the group's alpha alone has to hide it.
    high->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    visible = UIRaycaster::VisibleTargets();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].gameObject->Name(), "Below");
}

TEST_F(RaycastTest, VisibleTargetsGiveScreenRectanglesTopmostFirst) {
    Canvas* canvas = ui.MakeCanvas("Form", 100);
    ui.MakeImage("Wide", canvas->gameObject(), {300, 400}, {400, 100});
    ui.MakeImage("OnTop", canvas->gameObject(), {300, 400}, {50, 50});
    auto visible = UIRaycaster::VisibleTargets();
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0].gameObject->Name(), "OnTop");
    EXPECT_TRUE(visible[0].hitAtCenter);
    EXPECT_EQ(visible[1].gameObject->Name(), "Wide");
    EXPECT_FALSE(visible[1].hitAtCenter);  // its centre is covered
    // The rectangle starts at its lowest x and y: 300 - 400 / 2 = 100 and 400 - 100 / 2 = 350.
    const Rect r = visible[1].screenRect;
    EXPECT_NEAR(r.x, 100.0f, 1e-3f);
    EXPECT_NEAR(r.y, 350.0f, 1e-3f);
    EXPECT_NEAR(r.width, 400.0f, 1e-3f);
    EXPECT_NEAR(r.height, 100.0f, 1e-3f);
}

TEST_F(RaycastTest, MasksClipHitsToTheirRectangle) {
    Canvas* canvas = ui.MakeCanvas("Form", 100);
    Image* viewport = ui.MakeImage("Viewport", canvas->gameObject(), kCenter, {400, 400});
    // With the viewport itself out of the way, a clipped point reads as "" and the item is the one
    // visible target.
    viewport->SetRaycastTarget(false);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The viewport spans y 760 to 1160 and the item 1060 to 1460, so 100 px of the item show. The
    // probes at 1110 and 1210 fall on either side of the viewport's edge.
    ui.MakeImage("Item", viewport->gameObject(), kCenter + Vector2(0, 300), {400, 400});
    EXPECT_EQ(TopAt(kCenter + Vector2(0, 150)), "Item");
    EXPECT_EQ(TopAt(kCenter + Vector2(0, 250)), "");  // the item's part outside the viewport
    auto visible = UIRaycaster::VisibleTargets();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_NEAR(visible[0].screenRect.height, 100.0f, 1e-3f);
}

TEST_F(RaycastTest, ShapedMasksClipHitsToWhereTheirGraphicDraws) {
    Canvas* canvas = ui.MakeCanvas("Form", 100);
    // A disc sprite: opaque within 8 texels of its middle.
    auto disc = std::make_shared<Texture2D>(16, 16);
    // Starts as opaque white; the loop then rewrites just the fourth byte of each texel, its
    // alpha.
    std::vector<std::uint8_t> rgba(16 * 16 * 4, 255);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            rgba[static_cast<std::size_t>((y * 16 + x) * 4 + 3)] =
                (x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f) < 64 ? 255 : 0;
    disc->SetPixels(std::move(rgba));
    // 16 texels over 400 px make 25 px per texel, so the disc's radius is 200 px. A corner probe
    // at (170, 170) is about 240 px out: inside the square, outside the disc.
    Image* round = ui.MakeImage("Round", canvas->gameObject(), kCenter, {400, 400});
    round->SetSprite(std::make_shared<Sprite>(disc));
    // A plain square turned 45 degrees: a diamond.
    Image* diamond = ui.MakeImage("Diamond", canvas->gameObject(), kCenter + Vector2(0, 600), {400, 400});
    diamond->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    for (Image* mask : {round, diamond}) {
        mask->gameObject()->AddComponent<Mask>();
        mask->SetRaycastTarget(false);
        // Centring the item on its mask gives it a zero offset, so the diamond's rotation cannot
        // shift it. At 600 px it is larger than either mask, which leaves the clipping to the
        // mask.
        const Vector3 at = mask->transform()->Position();
        ui.MakeImage(mask->gameObject()->Name() + "Item", mask->gameObject(), {at.x, at.y}, {600, 600});
    }
    // Offsets are from kCenter, so the diamond's own centre is {0, 600}. A point is inside it
    // while |x| + |y| from there stays under 283: 270 + 0 is in, 150 + 150 is out.
    struct Case {
        Vector2 offset;
        const char* top;
    } cases[] = {
        {{0, 0}, "RoundItem"},     {{190, 0}, "RoundItem"},      // inside the disc
        {{170, 170}, ""},          {{-175, -175}, ""},           // the square's corners, outside the disc
        {{0, 600}, "DiamondItem"}, {{270, 600}, "DiamondItem"},  // the diamond reaches 283 along the axes
        {{190, 790}, ""},          {{-150, 450}, ""},            // its bounding box's corners
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopAt(kCenter + c.offset), c.top) << c.offset.x << "," << c.offset.y;
}

}  // namespace
