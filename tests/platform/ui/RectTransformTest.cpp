/*
 * Checks the layout arithmetic of RectTransform: how anchors, pivot, offsets and size combine into
 * a rectangle, and how that rectangle reaches the screen. Each test hangs rectangles under one
 * root canvas, sets a few properties and compares the derived ones, mostly through the world
 * corners. Corners are indexed from the bottom left clockwise, so 0 is bottom left, 1 top left and
 * 2 top right. The last test changes the global screen size and has to put it back.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransformUtility.h"

using namespace platform;
using namespace platform::test;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    // Properties a test leaves alone keep their defaults, which centre the rectangle on its
    // parent; the expected numbers build on that.
    RectTransform* Child(const std::string& name, GameObject* parent) {
        return GameObject::Create(name, parent->transform())->AddComponent<RectTransform>();
    }
    // Must stay declared before canvas, whose initializer already calls into it.
    UIScene ui;
    Canvas* canvas = ui.MakeCanvas("Form", 0);
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    RectTransform* rt = Child("Panel", canvas->gameObject());
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->Size(), Vector2(1080, 1920));

    // Stretched over the parent with 10 px margins left and bottom, 30 px right and top.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 10});
    rt->SetOffsetMax({-30, -30});
    // 1080 - 10 - 30 = 1040 wide. The size delta is the size less the anchored span, 1040 - 1080 =
    // -40, and the centred pivot lies midway between the offsets, (10 - 30) / 2 = -10.
    EXPECT_EQ(rt->Size(), Vector2(1040, 1880));
    EXPECT_EQ(rt->SizeDelta(), Vector2(-40, -40));
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(-10, -10));
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 10.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 10.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1050.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1890.0f, 1e-3f);

    // A top-left anchored, top-left pivoted box: its anchored position is its top-left corner's offset.
    RectTransform* box = Child("Box", rt->gameObject());
    box->SetAnchorMin({0, 1});
    box->SetAnchorMax({0, 1});
    box->SetPivot({0, 1});
    box->SetSizeDelta({100, 50});
    box->SetAnchoredPosition({20, -5});
    // The local rectangle is measured from the pivot, here the top edge, so y runs from -50 up to
    // 0.
    ExpectRect(box->GetRect(), 0, -50, 100, 50);
    corners = box->GetWorldCorners();
    // The parent's top left corner is at (10, 1890); adding (20, -5) gives (30, 1885).
    EXPECT_NEAR(corners[1].x, 30.0f, 1e-3f);
    EXPECT_NEAR(corners[1].y, 1885.0f, 1e-3f);
    // Moving the transform moves the anchored position with it.
    box->transform()->SetLocalPosition(box->transform()->LocalPosition() + Vector3(7, 0, 0));
    EXPECT_EQ(box->AnchoredPosition(), Vector2(27, -5));
}

TEST_F(RectTransformTest, ChildrenKeepAnchoredPositionsWhenTheParentResizes) {
    RectTransform* parent = Child("Window", canvas->gameObject());
    parent->SetSizeDelta({400, 400});
    RectTransform* corner = Child("Corner", parent->gameObject());
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetSizeDelta({20, 20});
    corner->SetAnchoredPosition({-10, -10});
    parent->SetSizeDelta({600, 200});
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(-10, -10));
    auto c = corner->GetWorldCorners();
    // The 20 px box centred 10 px in from the corner ends exactly on the parent's top right
    // corner, which is half of 600 x 200 from the canvas centre.
    EXPECT_NEAR(c[2].x, 540.0f + 300.0f, 1e-3f);
    EXPECT_NEAR(c[2].y, 960.0f + 100.0f, 1e-3f);
    // The parent's anchored position now places its bottom left corner at the canvas centre, so
    // its right edge moves to 540 + 600.
    parent->SetPivot({0, 0});
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(-10, -10));
    c = corner->GetWorldCorners();
    EXPECT_NEAR(c[2].x, 540.0f + 600.0f, 1e-3f);
}

TEST_F(RectTransformTest, ScaledRootCanvasMapsCanvasUnitsToScreenPixels) {
    // The screen size is shared by later tests; a destructor restores it even when the ASSERT
    // below leaves the test early.
    struct RestoreScreen {
        ~RestoreScreen() { Screen::SetResolution(1080, 1920); }
    } restore;
    // Both sides grow by 4/3, so the scale is the same whether width or height decides it.
    Screen::SetResolution(1440, 2560);
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    canvas->RefreshRoot();
    EXPECT_NEAR(canvas->ScaleFactor(), 4.0f / 3.0f, 1e-4f);
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->Size(), Vector2(1080, 1920));
    RectTransform* box = Child("Box", canvas->gameObject());
    box->SetSizeDelta({300, 150});
    box->SetAnchoredPosition({-270, 0});
    auto c = box->GetWorldCorners();
    // 120 canvas units from the left edge become 160 screen pixels.
    EXPECT_NEAR(c[0].x, (540.0f - 270.0f - 150.0f) * 4.0f / 3.0f, 1e-2f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {c[0].x, c[0].y}, nullptr, local));
    // Back in canvas units and measured from the centred pivot: half of 300 x 150.
    EXPECT_NEAR(local.x, -150.0f, 1e-2f);
    EXPECT_NEAR(local.y, -75.0f, 1e-2f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {c[0].x + 1, c[0].y + 1}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {c[0].x - 1, c[0].y + 1}));
}

}  // namespace
