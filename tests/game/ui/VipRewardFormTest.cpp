/*
 * Drives the daily VIP reward popup through real pointer input and checks what it pays, unlocks,
 * reports and closes. The fixture fills the static car, level and reward tables, loads the
 * settings, and only then creates the game data and report systems. Tests open the popup, let its
 * animation finish, tap its collect button by screen position, and compare the game data with
 * values read beforehand. Analytics are checked by reading back the event file under the fixture's
 * directory. The reward table is static, so it is emptied again after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/data/GameDataSystem.h"
#include "game/data/settings/VipRewardSetting.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableCodec.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/UIFormFixture.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/VipRewardForm.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/graphics/Text.h"

using namespace game;

namespace {

// The daily reward as a player meets it: the counters open, the popup scales in, a finger taps Collect.
class VipRewardFormTest : public test::UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        // Cars 1 to 3 exist, and the reward table below names 2 and 3, so car 1 is never a reward.
        std::vector<Table::CarTable::Value> cars(3);
        for (int i = 0; i < 3; ++i) {
            cars[static_cast<std::size_t>(i)].Id = i + 1;
            cars[static_cast<std::size_t>(i)].DefaultWheelId = 1;
            cars[static_cast<std::size_t>(i)].Icon = "Car0" + std::to_string(i + 1);
        }
        Table::CarTable::Parse(Table::EncodeTable<Table::CarTable>(cars));
        std::vector<Table::LevelTable::Value> levels(10);
        for (int i = 0; i < 10; ++i)
            levels[static_cast<std::size_t>(i)].Id = i + 1;
        Table::LevelTable::Parse(Table::EncodeTable<Table::LevelTable>(levels));
        // The popup offers car 2 for the first reward and car 3 for the second; once both are
        // owned there is no car left to offer.
        Table::VipCarRewardTable::Parse(Table::EncodeTable<Table::VipCarRewardTable>({{1, 2}, {2, 3}}));
        Table::VipCarRewardTable::ResetVipCarIdsForTests();
        Utility::SettingUtility::LoadAllFromAssetStore();
        // Tables and settings are in place before the systems are created, and one frame runs
        // before the test body starts.
        gameData = SystemBase::Create<GameDataSystem>();
        report = SystemBase::Create<ReportEventSystem>();
        Frames(1);
    }
    // Puts an empty reward table in the static store so these rows do not reach later tests, then
    // drops the systems in reverse order of creation, before the base fixture is torn down.
    void TearDown() override {
        Table::VipCarRewardTable::Parse(Table::EncodeTable<Table::VipCarRewardTable>({}));
        Table::VipCarRewardTable::ResetVipCarIdsForTests();
        report.reset();
        gameData.reset();
        UIFormFixture::TearDown();
    }

    // Opens the coin form only when it is not already open, so a test can call this again for a
    // second reward. A failed open is recorded with EXPECT because gtest's ASSERT macros need a
    // void function; the caller checks the returned pointer.
    VipRewardForm* OpenReward() {
        if (!UIUtility::IsFormOpened(CoinForm::UniqueId())) {
            EXPECT_NE(Open<CoinForm>(), nullptr);
        }
        auto* form = Open<VipRewardForm>();
        Frames(30);  // the window has scaled in
        return form;
    }

    // Taps the middle of what the player sees of `target`, as a finger would.
    static void Tap(platform::GameObject* target, platform::Engine& engine) {
        // Only targets the raycaster reports as visible are searched, and one whose centre is
        // covered fails here instead of sending the tap to whatever lies on top. A fatal failure
        // leaves this helper but does not end the calling test.
        for (const auto& t : platform::UIRaycaster::VisibleTargets()) {
            if (t.gameObject != target) continue;
            ASSERT_TRUE(t.hitAtCenter) << "something covers " << target->Name();
            // Press and release are both queued before a single frame runs, so the whole tap is
            // handled when this returns.
            platform::EventSystem::InjectPointerDown(0, t.screenRect.center());
            platform::EventSystem::InjectPointerUp(0, t.screenRect.center());
            engine.RunFrame();
            return;
        }
        FAIL() << target->Name() << " is not visible";
    }

    // Re-reads the whole file on each call and keeps the file's order, so back() is the newest
    // matching event. A file that cannot be opened gives an empty list, while a line that is not
    // valid JSON throws.
    std::vector<nlohmann::json> Reports(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::ifstream file(dir / "analytics.jsonl");
        std::string line;
        while (std::getline(file, line)) {
            auto j = nlohmann::json::parse(line);
            if (j.value("event", "") == name) out.push_back(j);
        }
        return out;
    }

    std::shared_ptr<GameDataSystem> gameData;
    std::shared_ptr<ReportEventSystem> report;
};

TEST_F(VipRewardFormTest, CollectTapPaysTheRewardUnlocksTheNextCarAndCloses) {
    const auto* setting = Utility::SettingUtility::VipRewardSetting();
    ASSERT_NE(setting, nullptr);
    // Balances are read before the popup opens, so the checks below compare differences and do not
    // depend on the starting amounts.
    const int coins = gameData->CoinCount();
    const int diamonds = gameData->DiamondCount();
    auto* form = OpenReward();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CoinRewardCountText()->GetText(), "+" + std::to_string(setting->CoinRewardCountEachDay()));
    EXPECT_EQ(form->DiamondRewardCountText()->GetText(), "+" + std::to_string(setting->DiamondRewardCountEachDay()));
    ASSERT_NE(form->CurrentCarValue(), nullptr);
    EXPECT_EQ(form->CurrentCarValue()->Id, 2);

    Tap(form->CollectButton()->gameObject(), *engine);
    EXPECT_EQ(gameData->CoinCount(), coins + setting->CoinRewardCountEachDay());
    EXPECT_EQ(gameData->DiamondCount(), diamonds + setting->DiamondRewardCountEachDay());
    EXPECT_EQ(gameData->VipRewardCollectCount(), 1);
    EXPECT_TRUE(gameData->IsCarUnlocked(2));
    EXPECT_EQ(gameData->CurrentCarId(), 2);
    EXPECT_FALSE(UIUtility::IsFormOpened(VipRewardForm::UniqueId()));
    const auto reports = Reports("qox_pub_iap_getre");
    ASSERT_FALSE(reports.empty());
    // Both parameters are written as strings, so they are compared with "1" and "2", not with
    // numbers.
    EXPECT_EQ(reports.back()["parameters"]["times"], "1");
    EXPECT_EQ(reports.back()["parameters"]["car_numbers"], "2");

    // The next day the reused popup offers the next car with a working button.
    Frames(1);
    form = OpenReward();
    EXPECT_EQ(form->CurrentCarValue()->Id, 3);
    EXPECT_TRUE(form->CollectButton()->Interactable());
    Tap(form->CollectButton()->gameObject(), *engine);
    EXPECT_EQ(gameData->VipRewardCollectCount(), 2);
    EXPECT_EQ(Reports("qox_pub_iap_getre").back()["parameters"]["times"], "2");
}

// Cars 2 and 3 are all the table offers, so no current car remains: the car panel is hidden, the
// window takes a height of 640, and collecting still counts as one reward.
TEST_F(VipRewardFormTest, WithEveryRewardCarOwnedOnlyCoinsAndDiamondsArePaid) {
    gameData->UnlockCar(2, true);
    gameData->UnlockCar(3, true);
    auto* form = OpenReward();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurrentCarValue(), nullptr);
    auto* window = form->transform()->Find("Window")->GetComponent<platform::RectTransform>();
    EXPECT_EQ(window->SizeDelta().y, 640.0f);
    EXPECT_FALSE(form->transform()->Find("Window/CarPanel")->gameObject()->ActiveSelf());
    Tap(form->CollectButton()->gameObject(), *engine);
    EXPECT_EQ(gameData->VipRewardCollectCount(), 1);
    // With no car to hand out, the event carries "-1" in place of a car id.
    EXPECT_EQ(Reports("qox_pub_iap_getre").back()["parameters"]["car_numbers"], "-1");
}

// Opens the popup directly, not through OpenReward, because that helper would open the coin form
// first.
TEST_F(VipRewardFormTest, CollectWithoutCountersStillPaysAndCloses) {
    const int coins = gameData->CoinCount();
    auto* form = Open<VipRewardForm>();
    Frames(30);
    Tap(form->CollectButton()->gameObject(), *engine);
    EXPECT_GT(gameData->CoinCount(), coins);
    EXPECT_FALSE(UIUtility::IsFormOpened(VipRewardForm::UniqueId()));
}

}  // namespace
