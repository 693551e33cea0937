/*
 * Finds the file for a store path under an ordered list of roots, builds an asset from it by
 * extension, and caches the result by path. Load and LoadDependency both go through Get, which
 * returns a live object or calls Read; Unload gives counts back. All state sits in one StoreState,
 * whose two maps lead from path to entry and from object to path, so they have to be changed
 * together. Nothing here locks, so calls must not overlap between threads.
 */
#include "platform/assets/AssetStore.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetTypeRegistry.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/SceneAsset.h"
#include "platform/assets/TextAsset.h"

namespace platform {

namespace {

constexpr std::string_view kGamePrefix = "Assets/Game/";

struct Entry {
    std::shared_ptr<Asset> strong;  // held while count > 0
    std::weak_ptr<Asset> weak;      // identity while anyone else holds it
    int count = 0;
};

struct StoreState {
    std::vector<AssetRoot> roots;
    std::unordered_map<std::string, AssetStore::Loader> loaders;
    std::unordered_map<std::string, Entry> entries;
    // Lets Unload get from a bare pointer back to its entry.
    std::unordered_map<const Asset*, std::string> pathOf;
};

// Built on first use, so loaders can be registered even from static initialisers in other source
// files.
StoreState& State() {
    static StoreState state;
    return state;
}

std::vector<std::uint8_t> ReadBytes(const std::string& storePath, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(storePath + ": cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json ReadJson(const std::string& storePath, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(storePath + ": cannot read " + file.string());
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // Turns the JSON library's exception into an AssetError that names the asset.
        throw AssetError(storePath + ": malformed JSON: " + e.what());
    }
}

std::shared_ptr<Asset> ReadDataAsset(const std::string& storePath, const std::filesystem::path& file) {
    nlohmann::json doc = ReadJson(storePath, file);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw AssetError(storePath + ": a data asset needs a \"type\" string");
    const std::string type = doc["type"].get<std::string>();
    if (!AssetTypeRegistry::Contains(type)) throw AssetError(storePath + ": unknown asset type \"" + type + "\"");
    std::shared_ptr<ScriptableObject> asset = AssetTypeRegistry::Create(type);
    // Static, so the reference below has something lasting to bind to when "fields" is absent.
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& fields = doc.contains("fields") ? doc["fields"] : empty;
    if (!fields.is_object()) throw AssetError(storePath + ": \"fields\" must be an object");
    try {
        asset->Deserialize(fields, storePath);
    } catch (const std::exception& e) {
        // A failing reference names its own file; say which asset referred to it.
        const std::string message = e.what();
        // If A.asset refers to a broken B.asset, the message starts with "B.asset:" and becomes
        // "A.asset: B.asset: ...". One that already starts with this path is rethrown unchanged.
        if (message.starts_with(storePath + ":")) throw;
        throw AssetError(storePath + ": " + message);
    }
    return asset;
}

bool ClimbsOut(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return true;
    std::filesystem::path p(path);
    // Compares whole path parts, so "a..b" passes, while "x/../y" is refused even though it would
    // stay inside.
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

}  // namespace

void AssetStore::SetRoots(std::vector<AssetRoot> roots) {
    State().roots = std::move(roots);
}

const std::vector<AssetRoot>& AssetStore::Roots() {
    return State().roots;
}

void AssetStore::UseDefaultRoots(const std::optional<std::filesystem::path>& assetsDir,
                                 const std::filesystem::path& sourceAssets, const std::filesystem::path& generated,
                                 const std::optional<std::filesystem::path>& installed) {
    std::vector<AssetRoot> roots;
    auto add = [&](const std::filesystem::path& dir) { roots.push_back({dir, dir / "Game"}); };
    if (assetsDir) add(*assetsDir);
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("ROLLOUT_ASSETS"); env && *env) add(env);
    if (installed) add(*installed);
    add(sourceAssets);
    roots.push_back({generated, generated});
    SetRoots(std::move(roots));
}

void AssetStore::RegisterLoader(const std::string& extension, Loader loader) {
    // The key includes the dot, as Read looks up what extension() returns. Registering an
    // extension again replaces its loader.
    State().loaders[extension] = std::move(loader);
}

std::optional<std::filesystem::path> AssetStore::TryResolve(const std::string& storePath) {
    if (ClimbsOut(storePath)) throw AssetError(storePath + ": not a path inside the asset store");
    const bool game = storePath.starts_with(kGamePrefix);
    const std::string relative = game ? storePath.substr(kGamePrefix.size()) : storePath;
    for (const AssetRoot& root : State().roots) {
        std::filesystem::path file = (game ? root.gameDir : root.dir) / relative;
        std::error_code ec;
        // The error_code overload does not throw on a file system error, so the search goes on to
        // the next root.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::shared_ptr<Asset> AssetStore::Read(const std::string& storePath) {
    std::optional<std::filesystem::path> file = TryResolve(storePath);
    if (!file) throw AssetError(storePath + ": no such asset");
    const std::string ext = file->extension().string();
    std::shared_ptr<Asset> asset;
    auto& loaders = State().loaders;
    // Registered loaders come first and can therefore replace the built-in handling of .bytes,
    // .prefab and .scene. An extension matching none of these is read as a JSON data asset.
    if (auto it = loaders.find(ext); it != loaders.end()) {
        asset = it->second(storePath, *file);
    } else if (ext == ".bytes") {
        asset = std::make_shared<TextAsset>(ReadBytes(storePath, *file));
    } else if (ext == ".prefab") {
        asset = std::make_shared<ObjectTemplate>(storePath, ReadJson(storePath, *file));
    } else if (ext == ".scene") {
        asset = std::make_shared<SceneAsset>(storePath, ReadJson(storePath, *file));
    } else {
        asset = ReadDataAsset(storePath, *file);
    }
    if (!asset) throw AssetError(storePath + ": the loader gave nothing");
    asset->assetPath = storePath;
    // A name given by the loader is kept; otherwise "GameSetting.asset" is named "GameSetting".
    if (asset->Name().empty()) asset->SetName(file->stem().string());
    return asset;
}

std::shared_ptr<Asset> AssetStore::Get(const std::string& storePath, bool counted) {
    StoreState& state = State();
    auto it = state.entries.find(storePath);
    std::shared_ptr<Asset> asset;
    // With no counted holder, the weak pointer still finds an object that someone outside the
    // store keeps alive.
    if (it != state.entries.end()) asset = it->second.strong ? it->second.strong : it->second.weak.lock();
    if (!asset) {
        asset = Read(storePath);  // may load dependencies: look the entry up again afterwards
        Entry& e = state.entries[storePath];
        e.weak = asset;
        e.count = 0;
        e.strong.reset();
        state.pathOf[asset.get()] = storePath;
    }
    // An uncounted load leaves `strong` as it was, so a newly read asset lives only as long as the
    // caller holds it.
    if (counted) {
        Entry& e = state.entries[storePath];
        ++e.count;
        e.strong = asset;
    }
    return asset;
}

std::shared_ptr<Asset> AssetStore::Load(const std::string& storePath) {
    return Get(storePath, true);
}

std::shared_ptr<Asset> AssetStore::LoadDependency(const std::string& storePath) {
    return Get(storePath, false);
}

void AssetStore::Unload(const Asset* asset) {
    if (!asset) return;
    StoreState& state = State();
    auto p = state.pathOf.find(asset);
    if (p == state.pathOf.end()) return;
    auto it = state.entries.find(p->second);
    // An extra Unload stops here, so the count cannot go below 0.
    if (it == state.entries.end() || it->second.count == 0) return;
    if (--it->second.count == 0) {
        std::shared_ptr<Asset> last = std::move(it->second.strong);
        // `last` took over the store's own reference, so a use count of 1 means nobody else holds
        // the asset and both records can go. Otherwise they stay, and a later load finds the same
        // object through `weak`.
        if (last.use_count() == 1) {
            state.pathOf.erase(p);
            state.entries.erase(it);
        }
        // `last` frees the asset here when nobody else holds it.
    }
}

int AssetStore::RefCount(const std::string& storePath) {
    auto it = State().entries.find(storePath);
    return it == State().entries.end() ? 0 : it->second.count;
}

// Assets held elsewhere live on but are no longer known here: loading their path again makes a
// second object, and unloading the old one is ignored.
void AssetStore::Clear() {
    State().entries.clear();
    State().pathOf.clear();
}

}  // namespace platform
