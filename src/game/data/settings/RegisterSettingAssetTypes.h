#pragma once

namespace game {

// Registers every settings class under its type name, so assets of those types can be loaded.
void RegisterSettingAssetTypes();

}  // namespace game
