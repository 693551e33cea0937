/*
 * Static entry points for casts, overlaps, physics settings and layer names, which hold no state
 * of their own and forward to the current PhysicsWorld. They reach it through World(), which
 * throws when there is none, so a query made too early fails loudly instead of reporting no hit.
 * The queries that return a vector wrap the span-filling ones with a buffer of fixed size.
 */
#include "platform/physics/Physics.h"

#include <stdexcept>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// The world is looked up on each call and not cached, so a reference to one that has been replaced
// is never kept here.
PhysicsWorld& World() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) throw std::logic_error("no physics world: create the engine first");
    return *w;
}
}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    // The world's Raycast needs somewhere to put the hit; this overload drops it and keeps the yes
    // or no.
    RaycastHit hit;
    return World().Raycast(origin, direction, hit, maxDistance, layerMask, qti);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    return World().Raycast(origin, direction, hit, maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    // The world writes into this buffer, so at most 256 hits can be delivered. The resize then
    // cuts it to the returned count: 3 hits leave a vector of 3.
    std::vector<RaycastHit> hits(256);
    hits.resize(static_cast<std::size_t>(World().RaycastAll(origin, direction, hits, maxDistance, layerMask, qti)));
    return hits;
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction qti) {
    // The caller owns the buffer, so no vector is made here. Only as many entries as the returned
    // count belong to this query.
    return World().RaycastAll(origin, direction, results, maxDistance, layerMask, qti);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction qti) {
    return World().SphereCast(origin, radius, direction, hit, maxDistance, layerMask, qti);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return World().SphereCastAll(origin, radius, direction, results, maxDistance, layerMask, qti);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
                      float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return World().BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask, qti);
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return World().BoxCastAll(center, halfExtents, direction, results, orientation, maxDistance, layerMask, qti);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction qti) {
    return World().OverlapBox(center, halfExtents, results, orientation, layerMask, qti);
}

void Physics::Prebuild(GameObject* root) {
    World().Prebuild(root);
}

bool Physics::CheckBounds(const Bounds& bounds, int layerMask) {
    // The box is passed as its two corners. Unlike the other queries, this one has no option for
    // triggers.
    return World().AnyBoundsOverlap(bounds.min(), bounds.max(), layerMask);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction qti) {
    return World().OverlapSphere(position, radius, results, layerMask, qti);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction qti) {
    // Starts as 256 null pointers; cutting to the returned count removes the unused ones at the
    // end. As in RaycastAll, the buffer size limits how much can be found.
    std::vector<Collider*> out(256);
    out.resize(static_cast<std::size_t>(World().OverlapBox(center, halfExtents, out, orientation, layerMask, qti)));
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction qti) {
    std::vector<Collider*> out(256);
    // The count is known only after the query has filled the buffer, so the resize has to come
    // last.
    out.resize(static_cast<std::size_t>(World().OverlapSphere(position, radius, out, layerMask, qti)));
    return out;
}

Vector3 Physics::Gravity() {
    return World().Gravity();
}
void Physics::SetGravity(Vector3 value) {
    World().SetGravity(value);
}
bool Physics::AutoSyncTransforms() {
    return World().autoSyncTransforms;
}
void Physics::SetAutoSyncTransforms(bool value) {
    // Only stores the flag; no transform is synced by this call. SyncTransforms does that on
    // demand.
    World().autoSyncTransforms = value;
}
bool Physics::QueriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    World().queriesHitTriggers = value;
}
void Physics::SyncTransforms() {
    World().SyncTransforms();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world keeps which layers do collide, the opposite sense, so the flag is negated here and
    // again in GetIgnoreLayerCollision.
    World().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !World().Settings().LayersCollide(layer1, layer2);
}

void Physics::LoadSettings(const std::string& path) {
    // If loading throws, ApplySettings is not reached and the world keeps its present settings.
    World().ApplySettings(PhysicsSettings::Load(path));
}

int LayerMask::NameToLayer(const std::string& name) {
    // The first match wins, so of two layers with the same name the lower index is returned. An
    // empty name gives -1 even where a layer has no name.
    const auto& names = World().Settings().layerNames;
    for (int i = 0; i < PhysicsSettings::kLayerCount; ++i)
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    // Checked before the cast, since a negative layer would become a huge index. An invalid layer
    // gives an empty string.
    if (layer < 0 || layer >= PhysicsSettings::kLayerCount) return {};
    return World().Settings().layerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    unsigned mask = 0;
    for (const std::string& n : names) {
        int layer = NameToLayer(n);
        // Unknown names come back as -1 and are skipped, as they have no bit to set. Layers 0 and
        // 3 give 1 | 8 = 9. The shift is unsigned so that the top bit can be set without signed
        // overflow.
        if (layer >= 0) mask |= 1u << static_cast<unsigned>(layer);
    }
    return static_cast<int>(mask);
}

}  // namespace platform
