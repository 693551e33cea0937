/*
 * Gives each service test a running engine, a system registry and an empty data directory, and
 * reads back the analytics lines written there. Derived fixtures call this SetUp first and this
 * TearDown last, because their own setup creates systems that need the registry.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/Framework.h"
#include "game/core/systems/SystemEntry.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/tasks/UnobservedErrors.h"

namespace game::test {

// An engine with the system registry in its scene and a fresh data directory per test.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::ResetForTests();
        platform::GameObject::Create("SystemEntry")->AddComponent<SystemEntry>();
        // Suite and test name make up the directory name, so two different tests never share an
        // analytics file.
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("rollout-game-services-") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        platform::Application::SetPersistentDataPath(dataDir.string());
        platform::ResetUnobservedErrorCount();
    }
    void TearDown() override {
        // Fails a test that passed its own checks but left a task error nobody looked at; SetUp
        // sets the counter to zero.
        EXPECT_EQ(platform::UnobservedErrorCount(), 0);
        std::filesystem::remove_all(dataDir);
    }

    // Reads the whole file on every call, so the result holds all lines since the test began. If
    // nothing has been written and there is no file, the stream fails to open and the list is
    // empty.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(dataDir / "analytics.jsonl");
        std::string line;
        while (std::getline(file, line))
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    // Constructed before SetUp and destroyed after TearDown, so it is there for the whole test.
    platform::Engine engine;
    std::filesystem::path dataDir;
};

}  // namespace game::test
