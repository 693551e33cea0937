// The project settings the game reads before its first scene: without them every layer would collide with every
// layer, so a missing or broken file stops the start with one line that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/startup/GameHost.h"
#include "support/GameSession.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

TEST(ProjectSettingsTest, ABrokenPhysicsSettingsFileEndsTheStartWithOneLineNamingIt) {
    const fs::path assets = test_support::FreshDataDir("broken-physics-assets");
    fs::create_directories(assets / "ProjectSettings");
    // The JSON stops inside the fields object, so the file exists but cannot be parsed. The
    // temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game is run.
    std::ofstream(assets / "ProjectSettings" / "Physics.json") << R"({"type": "PhysicsSettings", "fields": {)";
    const fs::path data = test_support::FreshDataDir("broken-physics-data");
    auto r =
        test_support::RunGame("--headless --levels 1 --assets " + assets.string() + " --data-dir " + data.string());
    EXPECT_NE(r.exitCode, 0) << r.output;
    const std::string file = (assets / "ProjectSettings" / "Physics.json").string();
    const auto line = r.output.find("rollout: bad physics settings " + file);
    ASSERT_NE(line, std::string::npos) << r.output;
    // The first newline after the message has to be the final character of the output. A second
    // line of the message, or anything printed later, would put that newline earlier than size() -
    // 1.
    EXPECT_EQ(r.output.find('\n', line), r.output.size() - 1) << "one line, and the last:\n" << r.output;
    EXPECT_EQ(r.output.find("procedure "), std::string::npos) << "nothing starts: " << r.output;
}

TEST(ProjectSettingsTest, NoPhysicsSettingsUnderTheAssetRootsStopsTheBoot) {
    const fs::path empty = test_support::FreshDataDir("no-physics-assets");
    game::GameHostOptions options;
    options.dataDir = test_support::FreshDataDir("no-physics-data").string();
    // Both asset roots point at the same empty directory, so neither of them can supply the
    // settings file, and the error has to name the directory that was searched.
    options.sourceAssets = empty.string();
    options.generatedAssets = empty.string();
    try {
        game::GameHost host(options);
        ADD_FAILURE() << "booted without physics settings";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ProjectSettings/Physics.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(empty.string()), std::string::npos) << e.what();
    }
}
