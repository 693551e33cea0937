#pragma once

namespace platform {

// Registers the UI component classes by name for templates and scenes, and the ".png" sprite loader of the
// asset store. Call once at start-up (calling again is harmless).
void RegisterUIComponents();

}  // namespace platform
