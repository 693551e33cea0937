#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Framework.h"
#include "game/core/events/OnFormClosedEventArgs.h"
#include "game/core/events/OnFormOpenedEventArgs.h"
#include "game/core/forms/CustomUIComponent.h"
#include "game/core/systems/SystemBase.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/CarTable.h"
#include "game/data/tables/LevelTable.h"
#include "game/data/tables/TableCodec.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/GameTypes.h"
#include "game/ui/UICameraRegister.h"
#include "game/ui/UISystem.h"
#include "game/ui/UIUtility.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/runtime/Engine.h"
#include "platform/tasks/UnobservedErrors.h"
#include "platform/ui/events/EventSystem.h"
#include "support/GamePart.h"

namespace game::test {

// The game booted up to its framework (its own assets, the first scene, the UI camera), with the ten UI groups
// and the form system. Records the opened and closed events as they are delivered.
class UIFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoots = platform::AssetStore::Roots();
        platform::RenderPipeline::ResetForTests();
        UIUtility::ResetForTests();
        part = std::make_unique<test_support::GamePart>(
            std::string("ui-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine = &part->Engine();
        dir = part->DataDir();
        ui = Framework::UiComponent();
        // The UI groups as the fundamental start-up step adds them.
        for (int depth = 1; depth <= 10; ++depth)
            ui->AddUIGroup(std::to_string(depth), depth);
        camera = UIUtility::UICamera();
        uiSystem = SystemBase::Create<UISystem>();
        auto* events = Framework::EventComponent();
        events->Subscribe(OnFormOpenedEventArgs::UniqueId(),
                          platform::EventHandler::Bind<&UIFormFixture::OnEvent>(this));
        events->Subscribe(OnFormClosedEventArgs::UniqueId(),
                          platform::EventHandler::Bind<&UIFormFixture::OnEvent>(this));
    }
    void TearDown() override {
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
        uiSystem.reset();
        part.reset();
        UIUtility::ResetForTests();
        platform::RenderPipeline::ResetForTests();
        platform::AssetStore::SetRoots(previousRoots);
    }

    void OnEvent(void*, const platform::GameEventArgs& e) {
        if (const auto* opened = OnFormOpenedEventArgs::From(e))
            events.push_back("opened " + std::to_string(opened->openedFormType));
        else if (const auto* closed = OnFormClosedEventArgs::From(e))
            events.push_back("closed " + std::to_string(closed->closedFormType));
    }
    // What forms that read the player's progress need: a car table of one car (id 1, wheel 1), `levelCount` level
    // rows with ids from 1 (`editLevels` may change them; no level table for 0), the shipped settings, the data
    // system.
    template <class EditLevels>
    std::shared_ptr<GameDataSystem> CreatePlayerData(int levelCount, EditLevels&& editLevels) {
        std::vector<Table::CarTable::Value> cars(1);
        cars[0].Id = 1;
        cars[0].DefaultWheelId = 1;
        Table::CarTable::Parse(Table::EncodeTable<Table::CarTable>(cars));
        if (levelCount > 0) {
            std::vector<Table::LevelTable::Value> levels(static_cast<std::size_t>(levelCount));
            for (int i = 0; i < levelCount; ++i)
                levels[static_cast<std::size_t>(i)].Id = i + 1;
            editLevels(levels);
            Table::LevelTable::Parse(Table::EncodeTable<Table::LevelTable>(levels));
        }
        Utility::SettingUtility::LoadAllFromAssetStore();
        return SystemBase::Create<GameDataSystem>();
    }
    std::shared_ptr<GameDataSystem> CreatePlayerData(int levelCount = 0) {
        return CreatePlayerData(levelCount, [](std::vector<Table::LevelTable::Value>&) {});
    }

    static std::string Opened(int type) { return "opened " + std::to_string(type); }
    static std::string Closed(int type) { return "closed " + std::to_string(type); }

    // Opens a form and runs frames until it is open.
    template <class T>
    T* Open(std::any userData = {}) {
        UIUtility::OpenForm(T::UniqueId(), std::move(userData));
        for (int i = 0; i < 10 && !UIUtility::IsFormOpened(T::UniqueId()); ++i)
            engine->RunFrame();
        return UIUtility::GetForm<T>(T::UniqueId());
    }
    void Frames(int n) { engine->RunFrames(n); }

    std::vector<platform::AssetRoot> previousRoots;
    std::unique_ptr<test_support::GamePart> part;
    std::filesystem::path dir;  // the data directory
    platform::Engine* engine = nullptr;
    CustomUIComponent* ui = nullptr;
    platform::Camera* camera = nullptr;
    std::shared_ptr<UISystem> uiSystem;
    std::vector<std::string> events;
};

}  // namespace game::test
