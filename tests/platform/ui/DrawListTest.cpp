#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/events/UIRaycaster.h"

using namespace platform;
using namespace platform::test;

namespace {

const Vector2 kCenter{540, 960};

std::vector<std::string> DrawOrder() {
    std::vector<std::string> names;
    for (const UIDrawItem* item : UIDrawList::Shared().Build())
        names.push_back(item->graphic->gameObject()->Name());
    return names;
}

bool Covers(const Graphic& g, Vector2 p) {
    const auto c = g.GetRectTransform()->GetWorldCorners();
    return p.x >= c[0].x && p.x <= c[2].x && p.y >= c[0].y && p.y <= c[2].y;
}

// The last drawn raycast target under `p` that its masks and groups let through: what the player sees on top.
std::string TopDrawnAt(Vector2 p) {
    const auto& items = UIDrawList::Shared().Build();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const UIDrawItem& item = **it;
        if (!item.graphic->RaycastTarget() || !CanvasGroup::GroupsBlockRaycasts(item.graphic->gameObject())) continue;
        if (!Covers(*item.graphic, p)) continue;
        if (item.clipped &&
            !(p.x >= item.clip.xMin() && p.x <= item.clip.xMax() && p.y >= item.clip.yMin() && p.y <= item.clip.yMax()))
            continue;
        return item.graphic->gameObject()->Name();
    }
    return "";
}

}  // namespace

TEST(UIDrawListTest, OrderFollowsSortingCanvasesPlanesAndHierarchy) {
    UIScene ui;
    Canvas* form = ui.MakeCanvas("Form", 100);
    Canvas* popup = ui.MakeCanvas("Popup", 200);
    Canvas* nearCam = ui.MakeCanvas("Near", 0);
    Canvas* farCam = ui.MakeCanvas("Far", 0);
    Canvas* overlay = ui.MakeCanvas("Overlay", 0);
    nearCam->SetRenderMode(RenderMode::ScreenSpaceCamera);
    nearCam->SetPlaneDistance(50);
    farCam->SetRenderMode(RenderMode::ScreenSpaceCamera);
    farCam->SetPlaneDistance(150);
    ui.MakeImage("OnPopup", popup->gameObject(), kCenter);
    Image* back = ui.MakeImage("Back", form->gameObject(), kCenter, {600, 600});
    ui.MakeImage("Front", form->gameObject(), kCenter);
    ui.MakeImage("BackChild", back->gameObject(), kCenter, {100, 100});
    ui.MakeImage("OnOverlay", overlay->gameObject(), kCenter);
    ui.MakeImage("OnNear", nearCam->gameObject(), kCenter);
    ui.MakeImage("OnFar", farCam->gameObject(), kCenter);
    EXPECT_EQ(DrawOrder(),
              (std::vector<std::string>{"OnFar", "OnNear", "OnOverlay", "Back", "BackChild", "Front", "OnPopup"}));
    // A disabled canvas takes its whole subtree out of the picture.
    popup->SetEnabled(false);
    EXPECT_EQ(DrawOrder().back(), "Front");
}

// Whatever the arrangement, the graphic drawn on top at a point is the one the tap reaches there.
TEST(UIDrawListTest, TheTopmostDrawnGraphicIsTheOneTapped) {
    UIScene ui;
    Canvas* camera = ui.MakeCanvas("Camera", 10);
    camera->SetRenderMode(RenderMode::ScreenSpaceCamera);
    Canvas* form = ui.MakeCanvas("Form", 10);
    Canvas* high = ui.MakeCanvas("High", 20);
    ui.MakeImage("Backdrop", camera->gameObject(), kCenter, {1080, 1920});
    Image* panel = ui.MakeImage("Panel", form->gameObject(), kCenter, {800, 800});
    ui.MakeImage("Button", panel->gameObject(), kCenter + Vector2(-200, 0), {300, 200});
    Image* label = ui.MakeImage("Label", panel->gameObject(), kCenter + Vector2(-200, 0), {300, 100});
    label->SetRaycastTarget(false);
    // A scroll view: its content reaches past the viewport, which clips what is drawn and what is hit.
    Image* viewport = ui.MakeImage("Viewport", panel->gameObject(), kCenter + Vector2(200, 0), {300, 300});
    viewport->gameObject()->AddComponent<RectMask2D>();
    ui.MakeImage("Item", viewport->gameObject(), kCenter + Vector2(200, 200), {300, 300});
    // A faded group that lets taps through, and a nested canvas that sorts itself above everything.
    Image* ghost = ui.MakeImage("Ghost", form->gameObject(), kCenter + Vector2(0, 300), {400, 200});
    ghost->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Canvas* badge = ui.MakeCanvas("Badge", 30, panel->gameObject());
    badge->SetOverrideSorting(true);
    auto* badgeRt = badge->GetComponent<RectTransform>();
    badgeRt->SetAnchorMin({0.5f, 0.5f});
    badgeRt->SetAnchorMax({0.5f, 0.5f});
    badgeRt->SetSizeDelta({100, 100});
    badgeRt->SetAnchoredPosition({-150, 50});
    ui.MakeImage("BadgeIcon", badge->gameObject(), kCenter + Vector2(-150, 50), {100, 100});
    ui.MakeImage("Toast", high->gameObject(), kCenter + Vector2(0, -350), {600, 100});

    for (float x = 40; x < 1080; x += 37)
        for (float y = 60; y < 1920; y += 41) {
            const Vector2 p(x, y);
            const RaycastResult hit = UIRaycaster::Raycast(p);
            const std::string tapped = hit.IsValid() ? hit.gameObject->Name() : "";
            ASSERT_EQ(TopDrawnAt(p), tapped) << "at " << x << "," << y;
            std::vector<RaycastResult> all;
            UIRaycaster::RaycastAll(p, all);
            ASSERT_EQ(all.empty() ? "" : all[0].gameObject->Name(), tapped) << "at " << x << "," << y;
        }
    // The points cover every kind of place: the sample names what was under them.
    EXPECT_EQ(TopDrawnAt(kCenter + Vector2(-150, 50)), "BadgeIcon");
    EXPECT_EQ(TopDrawnAt(kCenter + Vector2(-200, -50)), "Button");
    EXPECT_EQ(TopDrawnAt(kCenter + Vector2(200, 100)), "Item");
    EXPECT_EQ(TopDrawnAt(kCenter + Vector2(200, 250)), "Panel");  // the item past the viewport is clipped
    EXPECT_EQ(TopDrawnAt(kCenter + Vector2(0, 300)), "Panel");    // the ghost lets the tap through
    EXPECT_EQ(TopDrawnAt(kCenter + Vector2(0, -350)), "Toast");
    EXPECT_EQ(TopDrawnAt({20, 20}), "Backdrop");
}
