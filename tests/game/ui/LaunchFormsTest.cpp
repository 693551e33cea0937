/*
 * Boots a whole GameHost with default options, runs it until the grey material has loaded, then
 * checks what start-up leaves open. Both forms are found by their ids, and the waiting form is
 * open without showing.
 */
#include <gtest/gtest.h>

#include "game/startup/GameHost.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/forms/WaitingForm.h"
#include "platform/render/Camera.h"
#include "platform/tasks/UnobservedErrors.h"
#include "support/GameSession.h"

using namespace game;

TEST(LaunchFormsTest, StartUpOpensTheBlackAndWaitingFormsAndLoadsTheGreyMaterial) {
    platform::ResetUnobservedErrorCount();
    UIUtility::ResetForTests();
    GameHost host(GameHostOptions{});
    ASSERT_TRUE(test_support::RunUntil(
        host, [] { return UIUtility::GrayMaterial() != nullptr; }, 600));
    EXPECT_EQ(host.CurrentProcedureName(), "ProcedureLaunch");
    ASSERT_NE(UIUtility::UICamera(), nullptr);
    auto* black = UIUtility::GetForm<BlackForm>(BlackForm::UniqueId());
    auto* waiting = UIUtility::GetForm<WaitingForm>(WaitingForm::UniqueId());
    ASSERT_NE(black, nullptr);
    ASSERT_NE(waiting, nullptr);
    // The black form sorts 1000 above the waiting form, so a blackout also covers the waiting
    // form.
    EXPECT_EQ(black->SortingOrder(), 10100);
    EXPECT_EQ(waiting->SortingOrder(), 9100);
    EXPECT_FALSE(waiting->IsShowing());
    EXPECT_EQ(black->Canvas()->WorldCamera(), UIUtility::UICamera());
    EXPECT_EQ(platform::UnobservedErrorCount(), 0);
}
