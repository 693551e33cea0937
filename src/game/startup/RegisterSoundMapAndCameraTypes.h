#pragma once

namespace game {

// The sound set and map resource set asset types, and the camera and screen-adapter components.
void RegisterSoundMapAndCameraTypes();

}  // namespace game
