#pragma once

#include <string>

namespace platform {

// Something loaded from the asset store: raw bytes, a data asset, an object template, a scene. The store hands
// out one shared object per path.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    // The store path it was loaded from ("Assets/Game/Setting/GameSetting.asset"); empty when made in code.
    const std::string& AssetPath() const { return assetPath; }

private:
    friend class AssetStore;
    std::string name;
    std::string assetPath;
};

}  // namespace platform
