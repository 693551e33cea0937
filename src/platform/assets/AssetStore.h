#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

// Where asset files live. A store path "Assets/Game/X" is looked up as X under each root's game directory; any
// other path ("ProjectSettings/Physics.json") under each root's directory. Roots are tried in order.
struct AssetRoot {
    std::filesystem::path dir;
    std::filesystem::path gameDir;
};

// The asset store: reads files by store path and keeps one shared object per path.
//
// Load/Unload count holders: the store keeps an asset while its count is above 0. An asset dropped by the store
// stays the same object for as long as anyone still holds it, so a later load of its path finds it again (shared
// materials keep their identity). References from one file to another are uncounted (LoadDependency): the
// referring object holds them.
class AssetStore {
public:
    // Reads a file into an asset. Registered per extension (".png"); the default reads JSON data assets.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& storePath, const std::filesystem::path&)>;

    static void SetRoots(std::vector<AssetRoot> roots);
    static const std::vector<AssetRoot>& Roots();
    // The game's roots: `assetsDir` (from --assets), then $ROLLOUT_ASSETS, then `installed` (the root beside an
    // installed binary), then the source tree, each with its "Game" directory; then the generated root, whose
    // content sits at the game level.
    static void UseDefaultRoots(const std::optional<std::filesystem::path>& assetsDir,
                                const std::filesystem::path& sourceAssets, const std::filesystem::path& generated,
                                const std::optional<std::filesystem::path>& installed = std::nullopt);

    static void RegisterLoader(const std::string& extension, Loader loader);

    // The file a store path names, or nothing when no root has it. Throws AssetError on a path that climbs out of
    // its root.
    static std::optional<std::filesystem::path> TryResolve(const std::string& storePath);
    static bool Exists(const std::string& storePath) { return TryResolve(storePath).has_value(); }

    // Counted load; throws AssetError naming the path when the file is missing or malformed.
    static std::shared_ptr<Asset> Load(const std::string& storePath);
    // Gives one count back; at 0 the store lets go of the asset. Unknown assets are ignored.
    static void Unload(const Asset* asset);
    // Uncounted load for references inside other assets.
    static std::shared_ptr<Asset> LoadDependency(const std::string& storePath);

    // Holders counted for a path (tests, diagnostics).
    static int RefCount(const std::string& storePath);
    // Forgets every cached asset (tests).
    static void Clear();

private:
    static std::shared_ptr<Asset> Get(const std::string& storePath, bool counted);
    static std::shared_ptr<Asset> Read(const std::string& storePath);
};

}  // namespace platform
