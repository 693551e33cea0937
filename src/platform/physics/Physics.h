#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class GameObject;

// Static access to the running physics world (PhysicsWorld::Current()). Queries sync pending transform writes
// first (auto-sync), take caller-owned arrays for their results and order hits by distance, then by registration.
// Lengths beyond PhysicsWorld::kMaxCastDistance (including infinity) are clamped to it.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction qti = {});
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction qti = {});
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers, QueryTriggerInteraction qti = {});
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction qti = {});
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction qti = {});
    static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                  float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction qti = {});
    static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                        Quaternion orientation = Quaternion::identity(), float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction qti = {});
    static int BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                               Quaternion orientation = Quaternion::identity(), float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers, QueryTriggerInteraction qti = {});
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                  Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers,
                                  QueryTriggerInteraction qti = {});
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers, QueryTriggerInteraction qti = {});
    // Whether a collider on `layerMask` may lie in the world box `bounds` (its broadphase box meets it); false
    // means every overlap query inside `bounds` finds nothing.
    static bool CheckBounds(const Bounds& bounds, int layerMask = AllLayers);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers,
                                             QueryTriggerInteraction qti = {});
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction qti = {});

    static Vector3 Gravity();
    static void SetGravity(Vector3 value);
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static void SyncTransforms();
    // Builds the physics parts of the bodies and colliders at and below `root`, inactive ones too, so that they
    // join the world later without allocating (see PhysicsWorld::Prebuild).
    static void Prebuild(GameObject* root);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Loads "ProjectSettings/Physics.json" (path given by the caller) into the running world.
    static void LoadSettings(const std::string& path);
};

// Layer names and masks from the physics settings.
class LayerMask {
public:
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static std::string LayerToName(int layer);        // "" when unnamed
    static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace platform
