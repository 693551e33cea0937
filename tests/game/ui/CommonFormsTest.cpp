/*
 * Tests the black mask and the loading percentage, two forms whose changes run over time. The
 * tests open a form, call the mask helpers or the form itself, and run frames of a 60 fps clock,
 * so 0.3 s is 18 frames and checks at frames 17 and 18 bracket the end. The mask helpers can also
 * be awaited, and their waits are tested with time stopped and with no form open.
 */
#include <gtest/gtest.h>

#include "game/ui/UIFormFixture.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/forms/LoadingForm.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

using namespace game;

namespace {

class CommonFormsTest : public test::UIFormFixture {};

TEST_F(CommonFormsTest, BlackMaskFadesOverEighteenFramesAndItsWaitEndsOnTheWallClock) {
    auto* black = Open<BlackForm>();
    ASSERT_NE(black, nullptr);
    platform::Image* image = black->BlackImage();
    EXPECT_FALSE(image->Enabled());
    EXPECT_FALSE(black->BlockGameObject()->ActiveSelf());

    // After an instant hide the image keeps its opaque colour, so the fade-in shows black at once.
    UIUtility::HideBlackMask(0.0f);
    auto show = UIUtility::ShowBlackMaskAsync(0.3f);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    Frames(17);
    EXPECT_FALSE(show.IsCompleted());
    Frames(1);
    EXPECT_TRUE(show.IsCompleted());

    // A faded hide ends transparent and disabled; the next fade-in starts from transparent.
    auto hide = UIUtility::HideBlackMaskAsync(0.3f);
    Frames(18);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(image->Enabled());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    UIUtility::ShowBlackMask(0.3f);
    Frames(9);
    // Halfway through, the wide bounds just require a value between the ends and leave the shape
    // of the fade open.
    EXPECT_GT(image->GetColor().a, 0.1f);
    EXPECT_LT(image->GetColor().a, 0.99f);
    Frames(9);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);

    // The waits follow the wall clock, not the game's time scale; a zero wait ends at once.
    platform::Time::SetTimeScale(0.0f);
    auto frozen = UIUtility::HideBlackMaskAsync(0.3f);
    Frames(18);
    EXPECT_TRUE(frozen.IsCompleted());
    // The time scale is global, so it is put back before anything else runs.
    platform::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(UIUtility::ShowBlackMaskAsync(0.0f).IsCompleted());

    UIUtility::EnableFullScreenUIBlock(true);
    // The input block is switched on its own, separately from the mask's fades.
    EXPECT_TRUE(black->BlockGameObject()->ActiveSelf());
}

// No form is opened here. The wait still takes its full 18 frames, so code that awaits a fade
// keeps its timing.
TEST_F(CommonFormsTest, BlackMaskCallsDoNothingWithoutTheFormButStillWait) {
    UIUtility::ShowBlackMask(0.3f);
    UIUtility::EnableFullScreenUIBlock(true);
    auto wait = UIUtility::ShowBlackMaskAsync(0.3f);
    Frames(17);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(CommonFormsTest, LoadingPercentageIsClampedPaddedAndCountsUp) {
    auto* loading = Open<LoadingForm>();
    ASSERT_NE(loading, nullptr);
    auto* text = loading->transform()->Find("Progress")->GetComponent<platform::Text>();
    EXPECT_EQ(text->GetText(), "00%");
    // 150 is cut to 100, -3 is raised to 0, and 5 gets a leading zero to fill two digits.
    const std::vector<std::pair<int, std::string>> cases{{150, "100%"}, {-3, "00%"}, {5, "05%"}, {100, "100%"}};
    for (const auto& [p, shown] : cases) {
        // A duration of zero sets the text within the call, so no frame is needed before reading
        // it.
        loading->UpdateProgress(p, 0.0f);
        EXPECT_EQ(text->GetText(), shown) << p;
    }
    loading->UpdateProgress(20, 0.0f);
    loading->UpdateProgress(90, 0.3f);
    Frames(9);
    EXPECT_GT(loading->CurrentProgress(), 20);
    EXPECT_LT(loading->CurrentProgress(), 90);
    Frames(9);
    EXPECT_EQ(loading->CurrentProgress(), 90);
    EXPECT_EQ(text->GetText(), "90%");
    // An instant value wins over a count still running.
    loading->UpdateProgress(95, 0.3f);
    loading->UpdateProgress(50, 0.0f);
    // 20 frames outlast the 18 of the earlier count, which would have reached 95 if it were still
    // running.
    Frames(20);
    EXPECT_EQ(text->GetText(), "50%");
}

}  // namespace
