/*
 * Checks the order in which the asset store searches its root directories, using small files in a
 * temporary tree whose text names the root they came from. The store's roots are static state, so
 * the test saves them, clears them before each setup, and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetStore.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read straight away.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The first line of the file a store path resolves to (each test file names its root).
std::string Text(const std::string& storePath) {
    // An unresolved path gives an empty string, which then fails the comparison in the caller.
    const std::optional<fs::path> file = platform::AssetStore::TryResolve(storePath);
    if (!file) return {};
    std::ifstream in(*file);
    std::string text;
    std::getline(in, text);
    return text;
}

// An installed game reads what it was installed with before a source tree's copy; --assets and $ROLLOUT_ASSETS
// still come first.
TEST(AssetRootsTest, TheInstalledRootComesAfterTheChosenOnesAndBeforeTheSourceTree) {
    const fs::path root = fs::temp_directory_path() / "asset-roots";
    // Each root gets one file that no other root has, which shows whether that root is searched at
    // all.
    for (const char* name : {"chosen", "env", "installed", "source"})
        Write(root / name / "Game" / "Table" / (std::string(name) + ".bytes"), name);
    // Left out of the chosen root on purpose, so the lookup has to move on to the next one.
    for (const char* name : {"env", "installed", "source"})
        Write(root / name / "Game" / "Table" / "Shared.bytes", name);
    Write(root / "installed" / "Game" / "Table" / "Installed.bytes", "installed");
    Write(root / "source" / "Game" / "Table" / "Installed.bytes", "source");
    const fs::path generated = root / "generated";
    fs::create_directories(generated);

    const std::vector<platform::AssetRoot> saved = platform::AssetStore::Roots();
    ::unsetenv("ROLLOUT_ASSETS");
    platform::AssetStore::Clear();
    platform::AssetStore::UseDefaultRoots(std::nullopt, root / "source", generated, root / "installed");
    EXPECT_EQ(Text("Assets/Game/Table/Installed.bytes"), "installed");
    // Only the source tree has this file, so the search goes on past the installed root.
    EXPECT_EQ(Text("Assets/Game/Table/source.bytes"), "source");

    ::setenv("ROLLOUT_ASSETS", (root / "env").c_str(), 1);
    platform::AssetStore::Clear();
    platform::AssetStore::UseDefaultRoots(root / "chosen", root / "source", generated, root / "installed");
    // The chosen root lacks the file, and the environment's copy wins over the installed and
    // source ones.
    EXPECT_EQ(Text("Assets/Game/Table/Shared.bytes"), "env");
    EXPECT_EQ(Text("Assets/Game/Table/chosen.bytes"), "chosen");
    ::unsetenv("ROLLOUT_ASSETS");
    platform::AssetStore::Clear();
    platform::AssetStore::SetRoots(saved);
}

}  // namespace
