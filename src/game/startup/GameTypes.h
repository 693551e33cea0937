#pragma once

namespace game {

// Registers every class that asset files may name (settings, components, materials...) once per process.
void RegisterGameTypes();

}  // namespace game
