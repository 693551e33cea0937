/*
 * Turns a list of ray commands into a deferred batch and runs it against the current physics
 * world. ScheduleBatch checks the sizes and hands back a handle that views the caller's arrays;
 * Complete does the casting, one command after another on the calling thread. A default-made
 * handle counts as completed, so completing it does nothing.
 */
#include "platform/physics/RaycastCommand.h"

#include <stdexcept>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

RaycastBatchHandle RaycastCommand::ScheduleBatch(std::span<const RaycastCommand> commands,
                                                 std::span<RaycastHit> results, int /*minCommandsPerJob*/,
                                                 int maxHits) {
    if (maxHits < 1) throw std::invalid_argument("maxHits must be at least 1");
    // With 10 commands and maxHits 4 the array needs at least 40 slots; Complete relies on this
    // when it cuts its subspans.
    if (results.size() < commands.size() * static_cast<std::size_t>(maxHits))
        throw std::invalid_argument("raycast batch results array is too small");
    RaycastBatchHandle handle;
    handle.commands = commands;
    handle.results = results;
    handle.maxHits = maxHits;
    handle.completed = false;
    return handle;
}

void RaycastBatchHandle::Complete() {
    if (completed) return;
    completed = true;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) throw std::logic_error("no physics world: create the engine first");
    const std::size_t per = static_cast<std::size_t>(maxHits);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const RaycastCommand& c = commands[i];
        std::span<RaycastHit> slots = results.subspan(i * per, per);
        int n = world->RaycastAll(c.from, c.direction, slots, c.distance, c.layerMask, c.queryTriggerInteraction);
        // Clears what the cast left unfilled, so hits from an earlier use of the array can't be
        // read as new ones.
        for (std::size_t k = static_cast<std::size_t>(n); k < per; ++k)
            slots[k] = RaycastHit{};
    }
}

}  // namespace platform
