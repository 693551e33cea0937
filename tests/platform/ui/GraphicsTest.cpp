/*
 * Checks UI geometry, from fill meshes and sliced sprites to horizontal layout, along with rich
 * text parsing and the loading of sprites and templates from files. The image and layout tests
 * build a scene and read back vertices or world corners. The asset tests write small files into a
 * temporary folder, point the static AssetStore at it and load them by "Assets/Game/..." paths.
 * Roots and component types must be set before a load, and the store is cleared before and after
 * each test because it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "UITestScene.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RegisterUIComponents.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/graphics/Text.h"

using namespace platform;
using namespace platform::test;

namespace {

TEST(ImageTest, FillAmountRoundTripsAndClamps) {
    UIScene ui;
    Image* image = ui.MakeImage("Bar", ui.MakeCanvas("Form", 0)->gameObject(), {540, 960});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    for (auto [in, out] : {std::pair{0.37f, 0.37f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.2f, 0.0f}}) {
        image->SetFillAmount(in);
        EXPECT_FLOAT_EQ(image->FillAmount(), out) << in;
    }
}

TEST(ImageTest, MeshFollowsTheFillAndTheSpritesAspect) {
    UIScene ui;
    Image* image = ui.MakeImage("Bar", ui.MakeCanvas("Form", 0)->gameObject(), {540, 960}, {400, 100});
    // One helper serves all the builds in this test, so each BuildMesh has to discard what the
    // previous one left in it.
    VertexHelper vh;
    image->BuildMesh(vh);
    ASSERT_EQ(vh.CurrentVertCount(), 4);
    EXPECT_EQ(vh.CurrentIndexCount(), 6);
    // The 400 by 100 rectangle is centred on its pivot. Vertex 0 is the bottom-left corner and
    // vertex 2 the top-right one.
    EXPECT_EQ(vh.GetVertex(0).position, Vector3(-200, -50, 0));
    EXPECT_EQ(vh.GetVertex(2).position, Vector3(200, 50, 0));

    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    image->BuildMesh(vh);
    // A quarter of 400 is 100 px, counted from the left edge at -200. The texture coordinate is
    // cut at 0.25 too, so the picture is cropped and not squeezed.
    EXPECT_EQ(vh.GetVertex(2).position, Vector3(-100, 50, 0));
    EXPECT_EQ(vh.GetVertex(2).uv0, Vector2(0.25f, 1));
    image->SetFillOrigin(1);  // from the right
    image->BuildMesh(vh);
    // Filled from the right, the same 100 px begin at 200 - 100 = 100, and u begins at 1 - 0.25 =
    // 0.75.
    EXPECT_EQ(vh.GetVertex(0).position, Vector3(100, -50, 0));
    EXPECT_EQ(vh.GetVertex(0).uv0, Vector2(0.75f, 0));
    image->SetFillAmount(0.0f);
    image->BuildMesh(vh);
    // An empty fill gives no quad at all, not one of zero width.
    EXPECT_EQ(vh.CurrentVertCount(), 0);

    image->SetType(Image::Type::Simple);
    image->SetSprite(std::make_shared<Sprite>(50, 50));
    image->SetPreserveAspect(true);
    image->BuildMesh(vh);
    // The square sprite is fitted into 400 by 100: the height limits it, giving 100 by 100 around
    // the centre.
    EXPECT_EQ(vh.GetVertex(0).position, Vector3(-50, -50, 0));
    EXPECT_EQ(vh.GetVertex(2).position, Vector3(50, 50, 0));
}

TEST(LayoutGroupTest, LinesChildrenUpInSiblingOrderSkippingInactiveOnes) {
    UIScene ui;
    // 600 wide around x = 540, so the left edge is at 240, the base of the numbers below.
    Image* bar = ui.MakeImage("Bar", ui.MakeCanvas("Form", 0)->gameObject(), {540, 960}, {600, 100});
    auto* layout = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->padding.left = 10;
    layout->spacing = 20;
    layout->childAlignment = 3;  // middle left
    // The positions given to the children are of no account, since the layout moves them.
    Image* a = ui.MakeImage("A", bar->gameObject(), {0, 0}, {100, 50});
    Image* hidden = ui.MakeImage("Hidden", bar->gameObject(), {0, 0}, {100, 50});
    Image* b = ui.MakeImage("B", bar->gameObject(), {0, 0}, {60, 80});
    hidden->gameObject()->SetActive(false);
    ui.engine.RunFrame();
    // Corner 0 is the bottom-left one, which is why a child's y is the centre 960 less half its
    // height.
    auto left = [](Image* i) { return i->GetRectTransform()->GetWorldCorners()[0]; };
    EXPECT_NEAR(left(a).x, 240.0f + 10.0f, 1e-3f);
    EXPECT_NEAR(left(a).y, 960.0f - 25.0f, 1e-3f);
    // Hidden takes neither a slot nor a gap: B follows A after one spacing, at 370.
    EXPECT_NEAR(left(b).x, 240.0f + 10.0f + 100.0f + 20.0f, 1e-3f);
    EXPECT_NEAR(left(b).y, 960.0f - 40.0f, 1e-3f);

    // Disabled, it leaves the children where they are.
    layout->SetEnabled(false);
    // B is first in order now, but with the layout off it must stay at 370 until the layout is
    // enabled again.
    b->transform()->SetAsFirstSibling();
    ui.engine.RunFrame();
    EXPECT_NEAR(left(b).x, 370.0f, 1e-3f);
    layout->SetEnabled(true);
    ui.engine.RunFrame();
    EXPECT_NEAR(left(b).x, 250.0f, 1e-3f);
    EXPECT_NEAR(left(a).x, 250.0f + 60.0f + 20.0f, 1e-3f);
}

TEST(TextTest, PlainTextDropsTheMarkupTheFormsUse) {
    // Text that is not a recognised tag is kept as it stands: a closing tag that was never opened,
    // a lone "<", a colour name or a size that is not a number.
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"LEVEL 5\nRACE FINALE", "LEVEL 5\nRACE FINALE"},
        {"<color=#ffcc00>+500</color> coins", "+500 coins"},
        {"<size=60><b>GO!</b></size>", "GO!"},
        {"<b>a<color=#00FF00AA>b</color></b>c", "abc"},
        {"1 < 2 and </b> stays", "1 < 2 and </b> stays"},
        {"<color=red>x</color>", "<color=red>x</color>"},  // only hex colours are markup
        {"<size=abc>y", "<size=abc>y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Strip(c.markup), c.plain) << c.markup;

    // Nested tags come out as a flat list, with a new run where the style changes. "c" has both
    // colour and size; closing the size leaves "d" with the colour alone.
    auto runs = RichText::Parse("ab<color=#ff0000><size=40>c</size>d</color>");
    // An ASSERT, because the lines below index the runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "ab");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "c");
    EXPECT_EQ(runs[1].size, 40);
    EXPECT_EQ(runs[1].color, Color::red());
    EXPECT_EQ(runs[2].text, "d");
    // 0 means that no size tag applies to the run.
    EXPECT_EQ(runs[2].size, 0);
    EXPECT_TRUE(runs[2].hasColor);
}

class UIAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        root = std::filesystem::temp_directory_path() / ("rollout-ui-assets-" + std::to_string(::getpid()));
        // Created up front because std::ofstream does not make missing folders.
        std::filesystem::create_directories(root / "Game" / "UI");
        AssetStore::SetRoots({{root, root / "Game"}});
        // Tests may reuse the same asset paths, so nothing loaded earlier may answer for them.
        AssetStore::Clear();
        // Templates name their components by type, so these types are registered before a template
        // is loaded.
        RegisterUIComponents();
    }
    void TearDown() override {
        AssetStore::Clear();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        // Binary mode keeps the line-end bytes inside a PNG unchanged. The temporary stream closes
        // at the end of the statement, so the file is complete before it is loaded.
        std::ofstream(root / "Game" / relative, std::ios::binary) << bytes;
    }
    std::filesystem::path root;
    UIScene ui;
};

TEST_F(UIAssetTest, PngSpritesKnowTheirSizeFromTheHeader) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit lengths here and below keep the zero bytes, at which a plain literal would end.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // Big-endian: 0x012c is 256 + 44 = 300.
    png += std::string("\0\0\x01\x2c", 4);  // 300
    png += std::string("\0\0\0\x40", 4);    // 64
    // Completes the 13 header bytes, 4 + 4 + 5. No pixel data follows, so the size can only come
    // from the header.
    png += std::string("\x08\x06\0\0\0", 5);
    Write("UI/Icon.png", png);
    Write("UI/Broken.png", "not an image at all, just text");
    auto sprite = std::dynamic_pointer_cast<Sprite>(AssetStore::Load("Assets/Game/UI/Icon.png"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Width(), 300);
    EXPECT_EQ(sprite->Height(), 64);
    EXPECT_EQ(sprite->Name(), "Icon");
    ASSERT_TRUE(sprite->Texture());
    EXPECT_EQ(sprite->Texture()->width, 300);
    try {
        AssetStore::Load("Assets/Game/UI/Broken.png");
        FAIL() << "a broken image loaded";
    } catch (const AssetError& e) {
        // The message starts with the asset path, which tells the reader which file is broken.
        EXPECT_STREQ(e.what(), "Assets/Game/UI/Broken.png: not a PNG image");
    }
}

TEST_F(UIAssetTest, TemplatesBuildLaidOutTappableControls) {
    Write("UI/Panel.prefab", R"({
      "name": "Panel",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"renderMode": 1, "sortingOrder": 7}}],
      "children": [{
        "name": "Ok",
        "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                               "anchoredPosition": [-40, 60], "sizeDelta": [200, 80]}},
          {"type": "Image", "fields": {"color": [1, 0, 0, 0.5], "type": 3, "fillAmount": 0.25}},
          {"type": "Button", "fields": {"interactable": true}}
        ],
        "children": [{"name": "Label", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Text", "fields": {"text": "<b>OK</b>", "raycastTarget": false}}]}]
      }]
    })");
    auto tpl = std::dynamic_pointer_cast<ObjectTemplate>(AssetStore::Load("Assets/Game/UI/Panel.prefab"));
    GameObject* panel = tpl->Instantiate();
    GameObject* ok = panel->transform()->Find("Ok")->gameObject();
    auto* image = ok->GetComponent<Image>();
    // The prefab stores the type as the number 3, which must arrive as Filled.
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    // The prefab names no target graphic, so the button takes the image on its own object.
    EXPECT_EQ(ok->GetComponent<Button>()->TargetGraphic(), image);
    EXPECT_EQ(panel->transform()->Find("Ok/Label")->gameObject()->GetComponent<Text>()->PlainText(), "OK");

    // Bottom-right corner of the screen, 40 px in and 60 px up.
    auto visible = UIRaycaster::VisibleTargets();
    // Only Ok counts as a target: Panel has no graphic and Label has raycastTarget off.
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].gameObject, ok);
    EXPECT_EQ(visible[0].sortingOrder, 7);
    // Anchor and pivot both sit at the bottom-right corner, so the right edge is 1080 - 40 = 1040
    // and the bottom edge 60.
    EXPECT_NEAR(visible[0].screenRect.xMax(), 1040.0f, 1e-3f);
    EXPECT_NEAR(visible[0].screenRect.yMin(), 60.0f, 1e-3f);
    EXPECT_NEAR(visible[0].screenRect.width, 200.0f, 1e-3f);
    int clicks = 0;
    ok->GetComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    ui.Tap(visible[0].screenRect.center());
    EXPECT_EQ(clicks, 1);
}

}  // namespace

// An atlas region keeps its borders when sliced: the corners stay their pixel size, the middle stretches, and the
// texture coordinates come from the region, not the whole atlas. A damaged region names its file.
TEST_F(UIAssetTest, AtlasRegionsSliceWithTheirBordersAndBadRegionsNameTheirFile) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0dIHDR", 8);
    // 0x0100 is 256, for width and height alike.
    png += std::string("\0\0\x01\0", 4);  // 256
    png += std::string("\0\0\x01\0", 4);  // 256
    png += std::string("\x08\x06\0\0\0", 5);
    Write("UI/Atlas.png", png);
    Write("UI/Button.sprite",
          R"({"texture": "Assets/Game/UI/Atlas.png", "rect": [128, 64, 64, 32], "border": [10, 8, 10, 8]})");
    auto sprite = std::dynamic_pointer_cast<Sprite>(AssetStore::Load("Assets/Game/UI/Button.sprite"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Width(), 64);
    Canvas* canvas = ui.MakeCanvas("Form", 0);
    Image* image = ui.MakeImage("Button", canvas->gameObject(), {540, 960}, {300, 100});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    VertexHelper vh;
    image->BuildMesh(vh);
    // Three columns by three rows, each quad with four vertices of its own.
    ASSERT_EQ(vh.CurrentVertCount(), 36);  // nine quads
    float minX = 1e9f, maxX = -1e9f, minU = 1e9f, maxU = -1e9f;
    for (const UIVertex& v : vh.Vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minU = std::min(minU, v.uv0.x);
        maxU = std::max(maxU, v.uv0.x);
    }
    // The mesh fills the image's 300 px although the region is only 64 wide; the difference goes
    // to the middle.
    EXPECT_FLOAT_EQ(maxX - minX, 300.0f);
    // The region runs from 128 to 192 in an atlas 256 wide, so u goes from 0.5 to 0.75.
    EXPECT_FLOAT_EQ(minU, 0.5f);
    EXPECT_FLOAT_EQ(maxU, 0.75f);
    // The bottom-left corner quad is the border's size in both the rectangle and the atlas.
    const UIVertex corner = vh.GetVertex(2);
    EXPECT_FLOAT_EQ(corner.position.x - minX, 10.0f);
    EXPECT_FLOAT_EQ(corner.uv0.x, (128.0f + 10.0f) / 256.0f);
    EXPECT_FLOAT_EQ(corner.uv0.y, (64.0f + 8.0f) / 256.0f);

    // The first two fail on numbers: 200 + 64 = 264 passes the atlas width of 256, and borders of
    // 9 + 9 = 18 do not fit into 16.
    const std::pair<const char*, const char*> bad[] = {
        {"UI/Outside.sprite", R"({"texture": "Assets/Game/UI/Atlas.png", "rect": [200, 0, 64, 32]})"},
        {"UI/Borders.sprite",
         R"({"texture": "Assets/Game/UI/Atlas.png", "rect": [0, 0, 16, 16], "border": [9, 0, 9, 0]})"},
        {"UI/NoTexture.sprite", R"({"rect": [0, 0, 16, 16]})"},
        {"UI/Words.sprite", R"({"texture": "Assets/Game/UI/Atlas.png", "rect": "all of it"})"},
    };
    for (const auto& [file, body] : bad) {
        Write(file, body);
        const std::string path = std::string("Assets/Game/") + file;
        try {
            AssetStore::Load(path);
            // Unlike FAIL, this does not leave the test, so the remaining files are still tried.
            ADD_FAILURE() << path << " loaded";
        } catch (const AssetError& e) {
            // Only the path is required; the rest of the wording is free to change.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}
