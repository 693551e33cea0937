#include "game/startup/BuildPaths.h"

#include <filesystem>
#include <system_error>

namespace game {

const char* SourceAssetsDir() {
    return ROLLOUT_SOURCE_ASSETS;
}

const char* GeneratedAssetsDir() {
    return ROLLOUT_GENERATED_ASSETS;
}

std::string InstalledAssetsDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path root = (binary.parent_path() / ROLLOUT_INSTALLED_ASSETS).lexically_normal();
    // The tables are compiled into the installed root, so one that lacks them is not an installed tree.
    if (!fs::is_directory(root / "Game" / "Table", ec)) return {};
    return root.string();
}

}  // namespace game
