#pragma once

#include <limits>
#include <span>

#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

struct RaycastCommand;

// A scheduled batch of ray casts. The casts run when the batch is completed (on the main thread, in the same
// frame); results of commands are read after Complete().
class RaycastBatchHandle {
public:
    RaycastBatchHandle() = default;
    void Complete();
    bool IsCompleted() const { return completed; }

private:
    friend struct RaycastCommand;
    std::span<const RaycastCommand> commands;
    std::span<RaycastHit> results;
    int maxHits = 1;
    bool completed = true;
};

// One ray of a batch: results go to slots [i * maxHits, (i + 1) * maxHits) of the results array, hits first by
// distance, unused slots with a null collider. An unlimited distance is clamped to a finite one.
struct RaycastCommand {
    Vector3 from;
    Vector3 direction;
    float distance = std::numeric_limits<float>::infinity();
    int layerMask = ~(1 << 2);
    QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal;

    RaycastCommand() = default;
    RaycastCommand(Vector3 from_, Vector3 direction_, float distance_ = std::numeric_limits<float>::infinity(),
                   int layerMask_ = ~(1 << 2))
        : from(from_), direction(direction_), distance(distance_), layerMask(layerMask_) {}

    // The arrays must stay alive until Complete(). Throws std::invalid_argument when `results` is too small.
    static RaycastBatchHandle ScheduleBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results,
                                            int minCommandsPerJob, int maxHits = 1);
};

}  // namespace platform
