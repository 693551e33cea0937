#pragma once

namespace game {

// The garage scene's behaviours.
void RegisterGarageTypes();

}  // namespace game
