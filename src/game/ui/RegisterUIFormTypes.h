#pragma once

namespace game {

// Registers the form and widget classes that form assets name, and the UI camera's registration.
void RegisterUIFormTypes();

}  // namespace game
