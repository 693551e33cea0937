#pragma once

#include <string>
#include <unordered_map>

namespace game {

// Form type -> asset name (the form class's name) and UI group depth ("1".."10").
class UIConfig {
public:
    struct UIAssetInfo {
        std::string assetName;
        int uiDepth = 1;
    };

    // Sets the outputs to "ErrorForm" and 1 first; true with the row's values when the type is known.
    static bool GetUiAssetNameAndDepth(int formType, std::string& assetName, int& depth);
    // Every row, by form type.
    static const std::unordered_map<int, UIAssetInfo>& Table();
};

}  // namespace game
