#pragma once

namespace game {

// Registers the reusable widgets and the race display's widgets as component types of form templates.
void RegisterWidgetTypes();

}  // namespace game
