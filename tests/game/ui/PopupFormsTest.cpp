/*
 * Opens the settings, rating and lost-race forms over a running engine and drives them with
 * pointer events at the screen position of each target. A tap goes through the raycaster, so a
 * button that is hidden or covered fails the test instead of being clicked behind the player's
 * back. Frames are run between open and tap because the forms animate in, and results are read
 * from the player data, the ad service, the last opened URL and the callbacks.
 */
#include <gtest/gtest.h>

#include "game/data/GameDataSystem.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/TableCodec.h"
#include "game/ui/UIFormFixture.h"
#include "game/ui/forms/AppScoreForm.h"
#include "game/ui/forms/FailForm.h"
#include "game/ui/forms/SettingForm.h"
#include "game/ui/widgets/ToggleButton.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

using namespace game;

namespace {

// Settings, rating and lost-race popups, driven by taps where a player taps.
class PopupFormsTest : public test::UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        gameData = CreatePlayerData();
        // The load needs frames to finish. The result is taken only after IsCompleted holds, and
        // the sound button test compares against this material.
        auto gray = UIUtility::LoadGrayMaterialAsync();
        Frames(2);
        ASSERT_TRUE(gray.IsCompleted());
        gray.GetResult();
        // The last opened URL is static and outlives a test, so it is overwritten here.
        platform::Application::OpenURL("");
    }
    // Reverse of SetUp: the player data goes before the base fixture that was set up ahead of it.
    void TearDown() override {
        gameData.reset();
        UIFormFixture::TearDown();
    }

    // Presses and releases at the target's centre, then runs one frame to deliver both. Each tap
    // therefore costs a frame, which counts where taps must be quick. A failed assertion leaves
    // this helper but not the calling test.
    void Tap(platform::GameObject* target) {
        for (const auto& t : platform::UIRaycaster::VisibleTargets()) {
            if (t.gameObject != target) continue;
            ASSERT_TRUE(t.hitAtCenter) << "something covers " << target->Name();
            platform::EventSystem::InjectPointerDown(0, t.screenRect.center());
            platform::EventSystem::InjectPointerUp(0, t.screenRect.center());
            engine->RunFrame();
            return;
        }
        FAIL() << target->Name() << " is not visible";
    }

    std::shared_ptr<GameDataSystem> gameData;
};

// The grey look is a material set on the button image; null means the plain look, so switching on
// again must clear it rather than set another one.
TEST_F(PopupFormsTest, SoundButtonFlipsTheSwitchAndGreysWhenOff) {
    ASSERT_NE(UIUtility::GrayMaterial(), nullptr);
    ASSERT_TRUE(gameData->IsAudioEnabled());
    auto* form = Open<SettingForm>();
    ASSERT_NE(form, nullptr);
    Frames(20);  // scaled in
    platform::Image* buttonImage = form->AudioButton()->ButtonImage();
    EXPECT_EQ(buttonImage->GetMaterial(), nullptr);

    Tap(form->AudioButton()->gameObject());
    EXPECT_FALSE(gameData->IsAudioEnabled());
    EXPECT_EQ(buttonImage->GetMaterial(), UIUtility::GrayMaterial());
    Tap(form->AudioButton()->gameObject());
    EXPECT_TRUE(gameData->IsAudioEnabled());
    EXPECT_EQ(buttonImage->GetMaterial(), nullptr);

    Tap(form->CloseButton()->gameObject());
    EXPECT_FALSE(UIUtility::IsFormOpened(SettingForm::UniqueId()));
}

// The ad service's debugging view hides behind five quick taps on the settings title; four, or slow ones, do
// nothing.
TEST_F(PopupFormsTest, FiveQuickTapsOnTheSettingsTitleOpenTheAdDebugger) {
    auto* form = Open<SettingForm>();
    ASSERT_NE(form, nullptr);
    Frames(20);
    ASSERT_NE(form->AdvertisementDebugButton(), nullptr);
    platform::LocalServices* services = platform::LocalServices::Current();
    ASSERT_NE(services, nullptr);
    // Compared as a difference, so earlier showings in the same service don't matter.
    const int before = services->Ads().DebuggerShownCount();
    platform::GameObject* title = form->AdvertisementDebugButton()->gameObject();
    for (int i = 0; i < 4; ++i)
        Tap(title);
    // A second at 60 frames a second, long enough to make the four taps stale.
    Frames(60);
    Tap(title);  // late: it ends the stale series and starts none
    EXPECT_EQ(services->Ads().DebuggerShownCount(), before);
    // Had the late tap opened a new series, the last of these four would be its fifth and show the
    // debugger too early.
    for (int i = 0; i < 4; ++i)
        Tap(title);
    EXPECT_EQ(services->Ads().DebuggerShownCount(), before);
    Tap(title);
    EXPECT_EQ(services->Ads().DebuggerShownCount(), before + 1);
    EXPECT_TRUE(UIUtility::IsFormOpened(SettingForm::UniqueId()));
}

TEST_F(PopupFormsTest, RatingOpensTheStoreOnlyForMoreThanThreeStars) {
    struct Case {
        int stars;
        std::string url;
    };
    for (const Case& c : {Case{3, ""}, Case{4, "market://details?id=" + platform::Application::Identifier()}}) {
        platform::Application::OpenURL("");
        auto* form = Open<AppScoreForm>();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(gameData->IsAppRateFormShowed());
        EXPECT_EQ(form->CurrentActiveStarCount(), 0);
        Frames(20);
        // Stars count from 1 and the images from 0, so the fourth star is image 3.
        Tap(form->StarImages()[static_cast<std::size_t>(c.stars - 1)]->gameObject());
        EXPECT_EQ(form->CurrentActiveStarCount(), c.stars);
        // With 3 or 4 stars the first is lit and the fifth is not, so their colours differ; a
        // five-star case would break this check.
        EXPECT_NE(form->StarImages()[0]->GetColor(), form->StarImages()[4]->GetColor());
        Tap(form->SubmitText()->gameObject());
        EXPECT_EQ(platform::Application::LastOpenedUrl(), c.url) << c.stars;
        EXPECT_FALSE(UIUtility::IsFormOpened(AppScoreForm::UniqueId()));
        Frames(1);
    }
}

// The buttons come in one after the other. Counted from the open, Retry is still at scale 0 after
// 75 frames, full size by 100, and Garage by 125.
TEST_F(PopupFormsTest, FailFormRevealsTitleThenRetryThenGarage) {
    int retries = 0, garages = 0;
    FailForm::OpenParameter parameter;
    parameter.retryClicked = [&] { ++retries; };
    parameter.backToGarageClicked = [&] { ++garages; };
    auto* form = Open<FailForm>(parameter);
    ASSERT_NE(form, nullptr);
    platform::Transform* title = form->transform()->Find("Title");
    platform::Transform* retry = form->transform()->Find("Retry");
    platform::Transform* garage = form->transform()->Find("Garage");
    Frames(20);  // the title is in; a second's pause follows
    EXPECT_FLOAT_EQ(title->LocalScale().x, 1.0f);
    Frames(55);
    EXPECT_FLOAT_EQ(retry->LocalScale().x, 0.0f);
    Frames(25);
    EXPECT_FLOAT_EQ(retry->LocalScale().x, 1.0f);
    Frames(25);
    EXPECT_FLOAT_EQ(garage->LocalScale().x, 1.0f);
    // Retry reports its click without closing the form or blocking Garage, so both callbacks run
    // once.
    Tap(retry->gameObject());
    Tap(garage->gameObject());
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(garages, 1);
}

}  // namespace
