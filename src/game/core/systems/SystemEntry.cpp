/*
 * Keeps the game's systems in a slot table with an id lookup and updates them in slot order. A new
 * system is enabled at once but waits in a queue, and a removed one is disabled at once but keeps
 * its slot, until the update loop has finished; the table therefore stays still while systems run.
 * Lookups also search the queue, so a system can be found as soon as it is added. The static
 * functions work on the current instance, set by the constructor.
 */
#include "game/core/systems/SystemEntry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/core/Framework.h"
#include "game/core/systems/SystemBase.h"
#include "game/core/systems/SystemScope.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderPipeline.h"

namespace game {

SystemEntry::SystemEntry() {
    slots.reserve(64);
    freeSlots.reserve(64);
    slotById.reserve(64);
    systemWaitToAddList.reserve(16);
    systemWaitToRemoveList.reserve(16);
    SystemScope::ResetAll();
    instance = this;
}

SystemEntry::~SystemEntry() {
    // A newer registry may already have taken over, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

SystemBase* SystemEntry::Admitted(int id) const {
    auto it = slotById.find(id);
    return it == slotById.end() ? nullptr : slots[static_cast<std::size_t>(it->second)].get();
}

SystemBase* SystemEntry::GetSystem(int systemID) {
    if (!instance) return nullptr;
    // An admitted system wins over a queued one with the same id.
    if (SystemBase* s = instance->Admitted(systemID)) return s;
    for (auto& s : instance->systemWaitToAddList)
        if (s->ID() == systemID) return s.get();
    return nullptr;
}

void SystemEntry::AddSystem(const std::shared_ptr<SystemBase>& system) {
    if (!instance) throw std::logic_error("SystemEntry is not in the scene yet");
    // Queued before OnEnable runs, so the system can already be found by id from inside it.
    instance->systemWaitToAddList.push_back(system);
    system->OnEnable();
}

void SystemEntry::RemoveSystem(int systemID) {
    if (!instance) return;
    if (SystemBase* s = instance->Admitted(systemID)) {
        // Holds the system through its own OnDisable and gives the removal list its owning
        // pointer.
        auto keep = s->shared_from_this();
        s->OnDisable();
        instance->systemWaitToRemoveList.push_back(keep);
        return;
    }
    auto& waiting = instance->systemWaitToAddList;
    auto it = std::find_if(waiting.begin(), waiting.end(), [&](auto& s) { return s->ID() == systemID; });
    if (it == waiting.end()) return;
    // A copy, not a reference into the queue, whose elements may move during OnDisable.
    auto keep = *it;
    keep->OnDisable();
    // OnDisable may have changed the list.
    it = std::find(waiting.begin(), waiting.end(), keep);
    if (it != waiting.end()) waiting.erase(it);
}

// Acts on this very object, while the id overload would pick an admitted system first. The object
// must already be owned by a shared_ptr.
void SystemEntry::RemoveSystem(SystemBase* system) {
    if (!instance || !system) return;
    auto keep = system->shared_from_this();
    system->OnDisable();
    auto& waiting = instance->systemWaitToAddList;
    auto it = std::find(waiting.begin(), waiting.end(), keep);
    if (it != waiting.end())
        waiting.erase(it);
    else
        instance->systemWaitToRemoveList.push_back(keep);
}

void SystemEntry::Discard(SystemBase* system) {
    if (!instance) return;
    system->available = false;
    auto& waiting = instance->systemWaitToAddList;
    auto it = std::find_if(waiting.begin(), waiting.end(), [&](auto& s) { return s.get() == system; });
    if (it != waiting.end()) waiting.erase(it);
}

bool SystemEntry::ContainSystem(int systemID) {
    if (!instance) return false;
    if (instance->Admitted(systemID)) return true;
    for (auto& s : instance->systemWaitToAddList)
        if (s->ID() == systemID) return true;
    return false;
}

void SystemEntry::Update() {
    Tick(platform::Time::DeltaTime());
}

void SystemEntry::Tick(float deltaTime) {
    // An error in OnUpdate leaves this pass here; removal and admission wait for a pass that completes.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SystemBase* s = slots[i].get();
        // A system disabled earlier in the same pass is skipped at once, though its slot is freed
        // only below.
        if (s && s->available) s->OnUpdate(deltaTime);
    }
    // Removal comes before admission so that a system can be replaced within one frame. If id 7 in
    // slot 3 is removed and a new 7 is queued, slot 3 is freed, then the new system passes the id
    // check and can take a free slot.
    for (auto& s : systemWaitToRemoveList) {
        auto it = slotById.find(s->ID());
        // A system removed twice is listed twice; the second entry finds its id gone and is
        // skipped.
        if (it == slotById.end()) continue;
        // Only drop the id if it still holds this system.
        if (slots[static_cast<std::size_t>(it->second)] != s) continue;
        slots[static_cast<std::size_t>(it->second)].reset();
        freeSlots.push_back(it->second);
        slotById.erase(it);
    }
    systemWaitToRemoveList.clear();
    // A system whose id is taken is refused and reported once; it leaves the queue so that the systems behind
    // it are still admitted (kept at the front, it would block every later system for good). Its OnEnable has
    // run, so it is disabled like any dropped system: what it subscribed to must not outlive it.
    std::string refused;
    while (!systemWaitToAddList.empty()) {
        // Taken out of the queue before OnDisable can run, since that call may change the queue.
        // The front is read afresh on each turn.
        auto s = systemWaitToAddList.front();
        systemWaitToAddList.erase(systemWaitToAddList.begin());
        if (slotById.count(s->ID())) {
            if (refused.empty())
                refused = "An item with the same key has already been added. Key: " + std::to_string(s->ID());
            // An exception here is logged, so that one failing system does not stop the admission
            // of the rest.
            try {
                s->OnDisable();
            } catch (const std::exception& e) {
                platform::Debug::LogException(e);
            }
            // Set here too, in case OnDisable threw before reaching the base method.
            s->available = false;
            continue;
        }
        int slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
            slots[static_cast<std::size_t>(slot)] = s;
        } else {
            slot = static_cast<int>(slots.size());
            slots.push_back(s);
        }
        slotById.emplace(s->ID(), slot);
    }
    // Thrown only once the queue is empty. Just the first refused id is named.
    if (!refused.empty()) throw std::runtime_error(refused);
}

void SystemEntry::OnDisable() {
    // Both scales are global settings and would otherwise keep whatever value a system last gave
    // them.
    platform::Time::SetTimeScale(1.0f);
    if (platform::RenderPipeline::Active()) platform::RenderPipeline::SetRenderScale(1.0f);
    bool quitting = Framework::IsApplicationQuitting();
    auto admitted = AdmittedSystems();
    // Owning pointers and a copy of the queue keep the loops below valid when a callback removes
    // systems.
    std::vector<std::shared_ptr<SystemBase>> keep;
    for (SystemBase* s : admitted)
        keep.push_back(s->shared_from_this());
    auto waiting = systemWaitToAddList;
    // On quitting, OnApplicationQuit replaces OnDisable; a system does not get both from here.
    for (auto& s : keep)
        quitting ? s->OnApplicationQuit() : s->OnDisable();
    for (auto& s : waiting)
        quitting ? s->OnApplicationQuit() : s->OnDisable();
}

std::vector<SystemBase*> SystemEntry::AdmittedSystems() const {
    // The pointers do not own the systems, so a caller that runs their code should hold them, as
    // OnDisable does.
    std::vector<SystemBase*> out;
    for (auto& s : slots)
        if (s) out.push_back(s.get());
    return out;
}

}  // namespace game
