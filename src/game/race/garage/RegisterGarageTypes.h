#pragma once

namespace game {

// The garage scene's behaviours, and the ad system's pause of the garage camera.
void RegisterGarageTypes();

}  // namespace game
