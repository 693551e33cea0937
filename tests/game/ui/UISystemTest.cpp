/*
 * Drives forms through UIUtility on a booted framework and checks what callers see of it:
 * callbacks, awaited tasks, events, sorting orders and errors. The first open of a form has to
 * load its asset and completes in a later frame, so the tests run frames between steps; a closed
 * form is kept and opens again inside the call. Opened and closed events reach the fixture's list
 * by way of a queue, after the state itself has changed. The debug sink and the asset roots are
 * global, so a test that swaps them puts the old ones back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "game/car/CarEntity.h"
#include "game/ui/OpenFormData.h"
#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"
#include "game/ui/UIFormFixture.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/FailForm.h"
#include "game/ui/forms/LoadingForm.h"
#include "game/ui/forms/RaceForm.h"
#include "game/ui/forms/SettingForm.h"
#include "game/ui/forms/WaitingForm.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ReferencePool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

using namespace game;

namespace {

// Adds nothing to the fixture; TEST_F takes the suite's name from the class it is given.
class UISystemTest : public test::UIFormFixture {};

TEST_F(UISystemTest, FirstOpenLoadsReopenCompletesInsideTheCallAndEventsAreQueued) {
    const int type = LoadingForm::UniqueId();
    GameUIFormLogic* delivered = nullptr;
    UIUtility::OpenForm(type, [&](GameUIFormLogic* f) { delivered = f; }, {});
    // Between the call and the next frame the form counts as opening but not yet as open, and the
    // callback has not run.
    EXPECT_TRUE(UIUtility::IsFormOpenedOrOpening(type));
    EXPECT_FALSE(UIUtility::IsFormOpened(type));
    EXPECT_EQ(delivered, nullptr);
    Frames(1);  // the asset arrives in this frame's framework update
    ASSERT_NE(delivered, nullptr);
    EXPECT_TRUE(UIUtility::IsFormOpened(type));
    EXPECT_TRUE(events.empty());  // queued to the next framework update
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{Opened(type)}));

    auto* loading = dynamic_cast<LoadingForm*>(delivered);
    ASSERT_NE(loading, nullptr);
    // Leaves a progress of 40 behind, so that the reopening below can show it being reset.
    loading->UpdateProgress(40, 0.0f);
    events.clear();
    UIUtility::CloseForm(type);
    // The close takes effect at the call: the form is hidden and no longer counts as open. Only
    // its event waits for the next frame.
    EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(type));
    EXPECT_FALSE(loading->gameObject()->ActiveSelf());
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{Closed(type)}));

    // The kept instance opens inside the call, its OnOpen run before the callback sees it.
    events.clear();
    GameUIFormLogic* again = nullptr;
    // Starts at -1 to tell a callback that never ran from a progress of 0. Reading 0 shows that
    // the 40 set before was cleared before the callback ran.
    int progressSeen = -1;
    UIUtility::OpenForm(type,
                        [&](GameUIFormLogic* f) {
                            again = f;
                            progressSeen = static_cast<LoadingForm*>(f)->CurrentProgress();
                        },
                        {});
    EXPECT_EQ(again, loading);
    EXPECT_EQ(progressSeen, 0);
    EXPECT_TRUE(UIUtility::IsFormOpened(type));
    EXPECT_TRUE(loading->gameObject()->ActiveSelf());
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{Opened(type)}));
}

TEST_F(UISystemTest, SortingOrdersFollowGroupDepthAndPlaceAndPlaneDistancesSpreadOverTheCamera) {
    camera->farClipPlane = 1001.0f;
    auto* control = Open<ControlForm>();  // group 1
    auto* race = Open<RaceForm>();        // group 3
    auto* black = Open<BlackForm>();      // group 10
    ASSERT_TRUE(control && race && black);
    // The order is 1000 for each step of group depth plus 100 for each place within the group: 1 *
    // 1000 + 100 = 1100 for the first form of group 1, and 3 * 1000 + 200 = 3200 for the second of
    // group 3.
    EXPECT_EQ(control->SortingOrder(), 1100);
    EXPECT_EQ(race->SortingOrder(), 3100);
    EXPECT_EQ(black->SortingOrder(), 10100);
    // The distances start at 1000 and fall in equal steps towards the camera, the highest group
    // being nearest: with three forms open, 1000, then 1000 * 2 / 3, then 1000 / 3.
    EXPECT_FLOAT_EQ(control->Canvas()->PlaneDistance(), 1000.0f);
    EXPECT_NEAR(race->Canvas()->PlaneDistance(), 666.667f, 1e-3);
    EXPECT_NEAR(black->Canvas()->PlaneDistance(), 333.333f, 1e-3);
    EXPECT_EQ(control->Canvas()->WorldCamera(), camera);

    // A second form of group 3 goes on top of the first.
    auto* setting = Open<SettingForm>();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->SortingOrder(), 3200);
    EXPECT_EQ(race->SortingOrder(), 3100);

    UIUtility::CloseForm(SettingForm::UniqueId());
    UIUtility::CloseForm(RaceForm::UniqueId());
    // With both forms of group 3 gone two are left to share the range, at 1000 and 1000 / 2 = 500.
    // No frame has run since, so the closing itself spreads them anew.
    EXPECT_FLOAT_EQ(control->Canvas()->PlaneDistance(), 1000.0f);
    EXPECT_FLOAT_EQ(black->Canvas()->PlaneDistance(), 500.0f);
}

TEST_F(UISystemTest, DuplicateAndUnknownOpensThrowAndLeaveNothingOpening) {
    const int type = SettingForm::UniqueId();
    // No frame follows, so the form is still loading when the second open arrives.
    UIUtility::OpenForm(type);
    try {
        UIUtility::OpenForm(type);
        FAIL() << "a second open in the same frame must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "重复打开UI界面： SettingForm");
    }
    const int unknown = 1000000;
    // EXPECT_THROW looks only at the type, so the inner catch compares the message and throws the
    // error on.
    EXPECT_THROW(
        {
            try {
                UIUtility::OpenForm(unknown);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "无法打开UI: 1000000");
                throw;
            }
        },
        std::runtime_error);
    // Not stuck "opening": the next attempt reports the unknown type again.
    EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(unknown));
    EXPECT_THROW(UIUtility::OpenForm(unknown), std::runtime_error);

    // An awaited open fails its task instead of throwing at the call.
    auto task = UIUtility::OpenFormAsync(type);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    // The refused duplicates have not harmed the first open, which now completes.
    Frames(2);
    EXPECT_TRUE(UIUtility::IsFormOpened(type));
}

TEST_F(UISystemTest, AFormStillLoadingAtShutdownGivesItsOpenRecordBack) {
    bool opened = false;
    UIUtility::OpenForm(FailForm::UniqueId(), [&opened](GameUIFormLogic*) { opened = true; }, {});
    // One record is held for the open that is under way.
    ASSERT_EQ(platform::ReferencePool::AcquiredCount<OpenFormData>(), 1u);
    // Shut down before any frame has run, so the load has not arrived. The callback must not be
    // called, and the record goes back to the pool all the same.
    ui->FrameworkShutdown();
    EXPECT_FALSE(opened);
    EXPECT_EQ(platform::ReferencePool::AcquiredCount<OpenFormData>(), 0u);
}

TEST_F(UISystemTest, CloseWhileLoadingClosesTheFormAsSoonAsItHasOpened) {
    const int type = FailForm::UniqueId();
    UIUtility::OpenForm(type);
    UIUtility::CloseForm(type);
    // The close cannot act on a form that is still loading. It is kept for later, and the form
    // goes on counting as on its way.
    EXPECT_TRUE(UIUtility::IsFormOpenedOrOpening(type));
    // Within these frames the form opens and shuts, and both events arrive in that order.
    Frames(2);
    EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(type));
    EXPECT_EQ(events, (std::vector<std::string>{Opened(type), Closed(type)}));
    // And it can be opened again.
    UIUtility::OpenForm(type);
    // True without a frame in between, because the closed form was kept.
    EXPECT_TRUE(UIUtility::IsFormOpened(type));
}

TEST_F(UISystemTest, AWaitThatJoinedALoadEndsWithThatOpenEvenWhenACloseShutsTheFormAtOnce) {
    const int type = FailForm::UniqueId();
    auto opener = UIUtility::OpenFormAsync(type);
    // Joins the load started above instead of throwing as a second plain open would.
    auto joined = UIUtility::OpenFormOrWaitingFormOpen<FailForm>(type);
    UIUtility::CloseForm(type);
    Frames(3);
    ASSERT_TRUE(opener.IsCompleted());
    ASSERT_TRUE(joined.IsCompleted()) << "the joined wait must not outlive the open it joined";
    // Both tasks give the form although it is shut by now; looking it up afterwards would not do,
    // as it no longer counts as open.
    EXPECT_NE(joined.GetResult(), nullptr);
    EXPECT_EQ(joined.GetResult(), opener.GetResult());
    EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(type));

    // A joined wait on a load that fails ends with the load's error.
    const auto roots = platform::AssetStore::Roots();
    const auto empty = dir / "no-assets";
    std::filesystem::create_directories(empty / "Game");
    // With only an empty directory as root, no form asset can be found.
    platform::AssetStore::SetRoots({{empty, empty / "Game"}});
    // Swallows the messages that the failing load logs.
    auto old = platform::Debug::SetSink([](platform::LogType, const std::string&) {});
    // LoadingForm has not been opened in this test and must load. FailForm would not do, since its
    // kept instance opens without an asset.
    UIUtility::OpenForm(LoadingForm::UniqueId());
    auto joinedFailure = UIUtility::OpenFormOrWaitingFormOpen(LoadingForm::UniqueId());
    Frames(3);
    platform::Debug::SetSink(old);
    platform::AssetStore::SetRoots(roots);
    ASSERT_TRUE(joinedFailure.IsFaulted());
    EXPECT_THROW(joinedFailure.GetResult(), std::runtime_error);
}

TEST_F(UISystemTest, AwaitedOpensAndWaitsForAFormOnItsWay) {
    const int type = WaitingForm::UniqueId();
    // The first call starts the open; the second finds it under way and joins it.
    auto first = UIUtility::OpenFormOrWaitingFormOpen<WaitingForm>(type);
    auto second = UIUtility::OpenFormOrWaitingFormOpen<WaitingForm>(type);
    auto waiting = UIUtility::WaitingFormOpen<WaitingForm>(type);
    // Waits on the right form id but with the wrong class. The task still completes, only with
    // null, as GetForm does for such a class.
    auto wrongClass = UIUtility::WaitingFormOpen<BlackForm>(type);
    EXPECT_FALSE(first.IsCompleted());
    Frames(3);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted() && waiting.IsCompleted() && wrongClass.IsCompleted());
    EXPECT_NE(first.GetResult(), nullptr);
    EXPECT_EQ(first.GetResult(), second.GetResult());
    EXPECT_EQ(first.GetResult(), waiting.GetResult());
    EXPECT_EQ(wrongClass.GetResult(), nullptr);
    EXPECT_EQ(UIUtility::GetForm<BlackForm>(type), nullptr);
    // One event and one instance show that all four tasks were served by a single open.
    EXPECT_EQ(events, (std::vector<std::string>{Opened(type)}));
    EXPECT_EQ(ui->InstanceCount(), 1);

    // A kept instance completes the awaited open at once.
    UIUtility::CloseForm(type);
    Frames(1);
    auto reopened = UIUtility::OpenFormAsync<WaitingForm>(type);
    ASSERT_TRUE(reopened.IsCompleted());
    EXPECT_EQ(reopened.GetResult(), first.GetResult());
}

TEST_F(UISystemTest, WithoutTheFormSystemNothingOpensAndTheUICameraIsRegisteredOnce) {
    // The system gets a frame to leave the framework before the fixture's own reference is
    // dropped; after that Get() finds none.
    uiSystem->RemoveSelf();
    Frames(1);
    uiSystem.reset();
    ASSERT_EQ(UISystem::Get(), nullptr);
    // Without the system a plain open does nothing and does not throw.
    UIUtility::OpenForm(LoadingForm::UniqueId());
    EXPECT_EQ(UIUtility::GetForm(LoadingForm::UniqueId()), nullptr);
    EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(LoadingForm::UniqueId()));
    auto never = UIUtility::OpenFormAsync(LoadingForm::UniqueId());
    Frames(3);
    // The awaited open neither completes nor fails, so code awaiting it here would wait forever.
    // The test lets go of the task instead.
    EXPECT_FALSE(never.IsCompleted());
    never.Forget();

    EXPECT_EQ(UIUtility::UICamera(), camera);
    platform::GameObject* other = platform::GameObject::Create("SecondUICamera");
    auto* second = other->AddComponent<platform::Camera>();
    try {
        // A second camera is refused with an error, and the one registered first stays in use.
        UIUtility::SetUiCamera(second);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "不能重复设置ui camera,全局使用一个");
    }
    EXPECT_EQ(UIUtility::UICamera(), camera);
}

TEST_F(UISystemTest, OnInitGetsTheFrameworkRecordAndOnOpenTheCallersParameterEveryTime) {
    int retries = 0;
    FailForm::OpenParameter parameter;
    parameter.retryClicked = [&] { ++retries; };
    auto* fail = Open<FailForm>(parameter);
    ASSERT_NE(fail, nullptr);
    auto* retry = fail->transform()->Find("Retry")->GetComponent<platform::Button>();
    retry->OnClick().Invoke();
    EXPECT_EQ(retries, 1);
    UIUtility::CloseForm(FailForm::UniqueId());
    Frames(1);
    FailForm::OpenParameter other;
    int otherRetries = 0;
    other.retryClicked = [&] { ++otherRetries; };
    // The kept instance opens inside this call, so its button can be clicked without running a
    // frame.
    UIUtility::OpenForm(FailForm::UniqueId(), other);
    retry->OnClick().Invoke();
    // The second click reaches only the new handler: reopening replaces the parameter and does not
    // add to it.
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(otherRetries, 1);
}

}  // namespace

namespace {

TEST_F(UISystemTest, AFormThatFailsToLoadFailsItsAwaitedOpenAndCanBeOpenedAgain) {
    const auto roots = platform::AssetStore::Roots();
    const auto empty = dir / "no-assets";
    std::filesystem::create_directories(empty / "Game");
    // Points the store at an empty directory so that the load must fail.
    platform::AssetStore::SetRoots({{empty, empty / "Game"}});
    std::vector<std::string> logged;
    auto old = platform::Debug::SetSink([&](platform::LogType, const std::string& m) { logged.push_back(m); });
    auto task = UIUtility::OpenFormAsync(LoadingForm::UniqueId());
    Frames(3);
    platform::Debug::SetSink(old);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(LoadingForm::UniqueId()));
    // The failure is logged as well as handed to the awaiting caller.
    EXPECT_FALSE(logged.empty());
    // The real roots must be back before the retry, which loads the asset anew.
    platform::AssetStore::SetRoots(roots);
    EXPECT_NE(Open<LoadingForm>(), nullptr);
}

TEST_F(UISystemTest, QueuedFormsOpenOneAfterAnotherAsTheHeadCloses) {
    std::vector<int> opened;
    auto record = [&](GameUIFormLogic* f) { opened.push_back(f->FormType()); };
    UIUtility::OpenFormInQueue(SettingForm::UniqueId(), record, {});
    UIUtility::OpenFormInQueue(FailForm::UniqueId(), record, {});
    UIUtility::OpenFormInQueue(FailForm::UniqueId(), record, {});
    Frames(2);
    // Only the head of the queue has opened; the others wait however many frames pass until it
    // closes.
    EXPECT_EQ(opened, (std::vector<int>{SettingForm::UniqueId()}));
    UIUtility::CloseForm(SettingForm::UniqueId());
    Frames(2);
    EXPECT_EQ(opened, (std::vector<int>{SettingForm::UniqueId(), FailForm::UniqueId()}));
    // The same form again waits until the first has gone and one more update has passed.
    UIUtility::CloseForm(FailForm::UniqueId());
    // The third entry is the same form as the one just closed and does not start inside the close.
    // Queuing it twice is no duplicate error, since the two opens never overlap.
    EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(FailForm::UniqueId()));
    Frames(3);
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(UIUtility::IsFormOpened(FailForm::UniqueId()));
}

}  // namespace

namespace {

// A form whose own open throws (here the finale table meets a rival without a name): the awaited open ends with
// that error, the form is not left open or opening, and it opens again, whether it was loaded for this open or
// taken from the kept instances.
TEST_F(UISystemTest, AFormWhoseOpenThrowsFailsItsAwaitedOpenAndIsShutAgain) {
    auto data = CreatePlayerData();
    const int type = FinaleRaceEvaluationForm::UniqueId();
    platform::GameObject* rivalObject = platform::GameObject::Create("Rival");
    CarEntity* rival = rivalObject->AddComponent<CarEntity>();
    // Marks the car as a rival; without a name component it makes the form's open throw.
    rival->SetIsPlayer(false);
    FinaleRaceEvaluationForm::OpenParameter broken;
    broken.carsInRank = {rival};
    int errors = 0;
    auto old = platform::Debug::SetSink([&](platform::LogType type, const std::string&) {
        if (type == platform::LogType::Error || type == platform::LogType::Exception) ++errors;
    });
    // The first round has to load the form. Its sound open and close at the end leave an instance
    // behind, so the second round meets the same error on a kept form.
    for (const char* instance : {"loaded for the open", "kept from before"}) {
        SCOPED_TRACE(instance);
        errors = 0;
        auto task = UIUtility::OpenFormAsync(type, broken);
        Frames(3);
        ASSERT_TRUE(task.IsCompleted());
        ASSERT_TRUE(task.IsFaulted());
        try {
            task.GetResult();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "车辆Rival没有组件CarNameBillboardLoader");
        }
        EXPECT_EQ(errors, 1) << "logged once";
        EXPECT_FALSE(UIUtility::IsFormOpenedOrOpening(type));
        // The failed form must not be found by a lookup either, not just be missing from the open
        // state.
        EXPECT_EQ(UIUtility::GetForm(type), nullptr);
        // A sound open afterwards works.
        auto* form = Open<FinaleRaceEvaluationForm>(FinaleRaceEvaluationForm::OpenParameter{});
        ASSERT_NE(form, nullptr);
        UIUtility::CloseForm(type);
        Frames(1);
    }
    platform::Debug::SetSink(old);
}

}  // namespace

namespace {

// The finale form is kept between finales: an opening whose rows do not hold the player pays nothing, not the
// last finale's place.
TEST_F(UISystemTest, TheFinaleFormForgetsTheLastPlayersRewardAtEachOpen) {
    auto data = CreatePlayerData();
    // Nothing is set on this car: a new CarEntity counts as the player, which is why the rival
    // above had to be told otherwise.
    CarEntity* player = platform::GameObject::Create("Player")->AddComponent<CarEntity>();
    FinaleRaceEvaluationForm::OpenParameter won;
    won.carsInRank = {player};
    auto* form = Open<FinaleRaceEvaluationForm>(won);
    ASSERT_NE(form, nullptr);
    // Alone in the ranking, the player takes first place, which pays 500 and counts as a win.
    EXPECT_EQ(form->PlayerDiamondRewardCount(), 500);
    EXPECT_TRUE(form->IsPlayerWin());
    UIUtility::CloseForm(FinaleRaceEvaluationForm::UniqueId());
    Frames(1);
    // Comparing with the earlier pointer proves that this is the same instance, one that could
    // still have held the 500.
    ASSERT_EQ(Open<FinaleRaceEvaluationForm>(FinaleRaceEvaluationForm::OpenParameter{}), form) << "kept instance";
    EXPECT_EQ(form->PlayerDiamondRewardCount(), 0);
    EXPECT_FALSE(form->IsPlayerWin());
}

}  // namespace
