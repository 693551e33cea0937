#pragma once

namespace platform {

// Registers the render, audio, particle, virtual-camera, 3D-text and spline component classes by name for
// templates and scenes, the "Material" data-asset type (".mat"), and the ".mesh", ".wav" and ".mp3" loaders.
// Call once at start-up, before any template or scene is read. Safe to call again.
void RegisterRenderComponents();

}  // namespace platform
