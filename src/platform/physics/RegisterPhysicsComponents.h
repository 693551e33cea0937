#pragma once

namespace platform {

// Registers Rigidbody, the colliders and WheelCollider with the component registry, so object templates and scenes
// can name them. Call once at start-up.
void RegisterPhysicsComponents();

}  // namespace platform
