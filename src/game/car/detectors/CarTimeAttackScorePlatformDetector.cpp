/*
 * Casts a fan of rays from the detector box each frame and remembers the block that owns the
 * nearest score platform hit. Attach sizes the command and result buffers, each update fills the
 * commands, runs the batch and scans the results, and detach releases the buffers. The disposed
 * flag keeps an update from indexing buffers that are not allocated.
 */
#include "game/car/detectors/CarTimeAttackScorePlatformDetector.h"

#include <limits>
#include <span>
#include <stdexcept>

#include "game/core/GameLayer.h"
#include "game/core/GameTag.h"
#include "game/course/finish/CurveRoadBlockColliderLink.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {

// 360 / 20 gives 18 degrees between rays: ray 0 points forward, ray 5 is vertical and ray 10
// points backward.
constexpr float RayAngleStep = 360.0f / CarTimeAttackScorePlatformDetector::rayCount;

}  // namespace

void CarTimeAttackScorePlatformDetector::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    raycastCommands.assign(rayCount, platform::RaycastCommand{});
    raycastHitResults.assign(rayCount, platform::RaycastHit{});
    nativeArrayDisposed = false;
}

void CarTimeAttackScorePlatformDetector::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    // Makes a second detach harmless to the buffers; a new attach allocates them again.
    if (nativeArrayDisposed) return;
    nativeArrayDisposed = true;
    raycastCommands = {};
    raycastHitResults = {};
}

void CarTimeAttackScorePlatformDetector::OnEntityUpdate(float, float) {
    platform::Transform* box = OwnerEntityType()->CarDeceleratorDetectorSizeHandler();
    if (!box || nativeArrayDisposed) return;
    const platform::Vector3 origin = box->Position();
    for (int i = 0; i < rayCount; ++i) {
        const platform::Vector3 direction =
            platform::Quaternion::AngleAxis(static_cast<float>(i) * RayAngleStep, platform::Vector3::right()) *
            platform::Vector3::forward();
        raycastCommands[static_cast<std::size_t>(i)] =
            platform::RaycastCommand(origin, direction, std::numeric_limits<float>::max(), GameLayerMask::Road);
    }
    platform::RaycastBatchHandle batch = platform::RaycastCommand::ScheduleBatch(
        std::span<const platform::RaycastCommand>(raycastCommands), raycastHitResults, MinCommandsPerJob);
    // The jobs write into raycastHitResults, so the results may be read only after the batch has
    // completed.
    batch.Complete();

    float nearest = std::numeric_limits<float>::infinity();
    CurveRoadBlock* nearestBlock = nullptr;
    for (const platform::RaycastHit& hit : raycastHitResults) {
        // A ray that met nothing has no collider to read, so it must be skipped before the tag
        // test.
        if (hit.distance <= 0.0f || !hit.collider) continue;
        platform::GameObject* object = hit.collider->gameObject();
        // The tag is tested before the link is demanded, so plain road colliders need no
        // CurveRoadBlockColliderLink. Platform hits at 7, 4 and 5 m leave the block at 4 m.
        if (!object->CompareTag(GameTag::ScorePlatform) || hit.distance >= nearest) continue;
        const auto* link = object->GetComponent<CurveRoadBlockColliderLink>();
        if (!link) throw std::runtime_error("collider " + object->Name() + " 没有脚本 CurveRoadBlockColliderLink");
        nearest = hit.distance;
        nearestBlock = link->Owner();
    }
    if (nearestBlock) currentDetectedCurveRoadBlock = nearestBlock;
}

}  // namespace game
