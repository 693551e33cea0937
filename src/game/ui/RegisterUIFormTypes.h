#pragma once

namespace game {

// Registers the form and widget classes that form assets name, and the UI camera's registration.
void RegisterUIFormTypes();
// Puts the UI camera's scale-up feature on its renderer of the pipeline.
void RegisterUIRenderers();

}  // namespace game
