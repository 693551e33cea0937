#pragma once

namespace game {

// Registers the car's scene behaviours and entity logics by type
// name for templates.
void RegisterCarComponents();

}  // namespace game
