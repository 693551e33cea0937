/*
 * Shows, updates and hides pooled entities by id. ShowEntity either reuses a free instance at once
 * or queues a load, which FrameworkUpdate hands to Complete when its frame comes; both ways meet
 * in InternalShow. Hiding returns the instance to its group, or cancels the load. Callbacks may
 * show or hide further entities at nearly every step, so records are copied or moved out of the
 * lists before outside code runs.
 */
#include "platform/framework/EntityComponent.h"

#include <algorithm>
#include <utility>

#include "platform/assets/AssetStore.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/Entity.h"

namespace platform {

EntityComponent::EntityComponent() : helper(std::make_unique<EntityHelper>()) {
    shown.reserve(128);
    updating.reserve(128);
    loading.reserve(32);
    queuedFailures.reserve(8);
    delivering.reserve(8);
}

EntityComponent::~EntityComponent() = default;

void EntityComponent::SetEntityHelper(std::unique_ptr<EntityHelper> h) {
    // Null is ignored, so there is a helper at all times.
    if (h) helper = std::move(h);
}

GameObject* EntityComponent::EnsureRoot() {
    return gameObject();
}

bool EntityComponent::AddEntityGroup(const std::string& name, float autoReleaseInterval, int capacity, float expireTime,
                                     int priority) {
    if (HasEntityGroup(name)) return false;
    GameObject* helperObject = nullptr;
    if (GameObject* root = EnsureRoot()) helperObject = GameObject::Create("Entity Group - " + name, root->transform());
    // Groups are held by pointer because shown and loading records keep raw pointers to them,
    // which must survive growth of this list.
    groups.push_back(
        std::make_unique<EntityGroup>(name, autoReleaseInterval, capacity, expireTime, priority, helperObject));
    return true;
}

EntityGroup* EntityComponent::GetEntityGroup(const std::string& name) const {
    for (auto& g : groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

Entity* EntityComponent::GetEntity(int entityId) const {
    for (const Shown& s : shown)
        if (s.entityId == entityId) return s.object ? s.entity : nullptr;
    return nullptr;
}

// Cancelled entries stay queued until their frame comes but don't count, so the same id can be
// shown again meanwhile.
bool EntityComponent::IsLoadingEntity(int entityId) const {
    return std::any_of(loading.begin(), loading.end(),
                       [&](const Loading& l) { return l.entityId == entityId && !l.cancelled; });
}

void EntityComponent::ShowEntity(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                                 int, void* userData) {
    if (HasEntity(entityId) || IsLoadingEntity(entityId))
        throw std::runtime_error("Entity id '" + std::to_string(entityId) + "' is already exist.");
    EntityGroup* group = GetEntityGroup(entityGroupName);
    if (!group) throw std::runtime_error("Entity group '" + entityGroupName + "' is not exist.");
    if (EntityGroup::Instance* free = group->TakeFree(entityAssetName)) {
        InternalShow(entityId, entityAssetName, group, free->object.Get(), false, 0.0f, userData, free);
        return;
    }
    // With a latency of 1, a show requested in frame 100 is ready in frame 101, even if this
    // frame's update has yet to run.
    loading.push_back({entityId, entityAssetName, group, userData, Time::FrameCount() + loadLatencyFrames,
                       Time::UnscaledTime(), false});
}

bool EntityComponent::InternalShow(int entityId, const std::string& assetName, EntityGroup* group, GameObject* instance,
                                   bool isNewInstance, float duration, void* userData, EntityGroup::Instance* pooled) {
    Entity* entity = helper->CreateEntity(instance, group, userData);
    if (!entity) {
        // Gives the instance back to the pool. A new instance is cleaned up by Complete instead,
        // which sees the false result.
        if (pooled) pooled->inUse = false;
        Fail(entityId, assetName, group, "Can not create entity in entity helper.", userData);
        return false;
    }
    if (isNewInstance) group->AddInUse(assetName, instance, entity);
    // Recorded before OnInit and OnShow, so those callbacks already find the entity by its id.
    shown.push_back({entityId, entity, group, ObjectRef<GameObject>(instance)});
    entity->OnInit(entityId, assetName, group, isNewInstance, userData);
    entity->OnShow(userData);
    AnnounceShowSuccess({entity, entityId, duration, userData});
    return true;
}

// Takes copies of the names because delivery comes later: a failure raised while loads complete is
// announced at the start of the following update.
void EntityComponent::Fail(int entityId, const std::string& assetName, EntityGroup* group, std::string error,
                           void* userData) {
    queuedFailures.push_back({entityId, assetName, group ? group->Name() : std::string(), std::move(error), userData});
}

void EntityComponent::AnnounceShowSuccess(const ShowEntitySuccess& e) {
    if (onShowEntitySuccess) onShowEntitySuccess(e);
}

void EntityComponent::AnnounceShowFailure(const ShowEntityFailure& e) {
    if (onShowEntityFailure) onShowEntityFailure(e);
}

void EntityComponent::HideEntity(int entityId, void* userData) {
    for (Loading& l : loading)
        if (l.entityId == entityId && !l.cancelled) {
            // Set before the callback, so the callback may show the same id again. The user data
            // is handed over exactly once, as the entry no longer holds it.
            l.cancelled = true;
            void* data = std::exchange(l.userData, nullptr);
            if (onShowEntityCancelled) onShowEntityCancelled(entityId, data);
            return;
        }
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].entityId == entityId) {
            InternalHide(i, false, userData);
            return;
        }
}

void EntityComponent::HideEntity(Entity* entity, void* userData) {
    if (entity) HideEntity(entity->Id(), userData);
}

void EntityComponent::CancelAllLoading() {
    for (std::size_t i = 0; i < loading.size(); ++i) {
        if (loading[i].cancelled) continue;
        loading[i].cancelled = true;
        const int entityId = loading[i].entityId;
        void* data = std::exchange(loading[i].userData, nullptr);
        // The callback may start another show: index, do not hold a reference into the list.
        if (onShowEntityCancelled) onShowEntityCancelled(entityId, data);
    }
}

void EntityComponent::InternalHide(std::size_t shownIndex, bool isShutdown, void* userData) {
    // Copied and erased first, so that the hide callbacks find the id already gone.
    Shown s = shown[shownIndex];
    shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(shownIndex));
    for (Shown& u : updating)
        if (u.entityId == s.entityId) u.entity = nullptr;  // not updated again this frame
    // A destroyed instance only loses its record; its entity pointer must not be called.
    if (!s.object) return;
    s.entity->OnHide(isShutdown, userData);
    s.entity->OnRecycle();
    s.group->Recycle(s.entity, Time::UnscaledTime());
}

void EntityComponent::Complete(Loading& l) {
    std::shared_ptr<ObjectTemplate> asset;
    std::string error;
    try {
        asset = std::dynamic_pointer_cast<ObjectTemplate>(AssetStore::Load(l.assetName));
        if (!asset) error = l.assetName + ": not an object template";
    } catch (const std::exception& e) {
        error = e.what();
    }
    // The cancellation was already announced, so neither success nor failure follows, even if the
    // load failed.
    if (l.cancelled) {
        if (asset) AssetStore::Unload(asset.get());
        return;
    }
    if (!asset) {
        Fail(l.entityId, l.assetName, l.group, error, l.userData);
        return;
    }
    GameObject* instance = nullptr;
    try {
        instance = asset->Instantiate(l.group->HelperObject() ? l.group->HelperObject()->transform() : nullptr);
    } catch (const std::exception& e) {
        AssetStore::Unload(asset.get());
        Fail(l.entityId, l.assetName, l.group, e.what(), l.userData);
        return;
    }
    // One count per asset and group, given back when the group frees its last instance of it.
    auto& templates = l.group->templates;
    // For three instances of one asset, the first load keeps its count and the other two give
    // theirs back at once, leaving one count with `instances` at 3.
    auto t = std::find_if(templates.begin(), templates.end(), [&](auto& r) { return r.assetName == l.assetName; });
    if (t == templates.end()) {
        templates.push_back({l.assetName, asset, 1});
    } else {
        ++t->instances;
        AssetStore::Unload(asset.get());
    }
    // Unscaled seconds since ShowEntity, including the frames spent waiting in the queue.
    const float duration = static_cast<float>(Time::UnscaledTime() - l.startTime);
    if (!InternalShow(l.entityId, l.assetName, l.group, instance, true, duration, l.userData, nullptr)) {
        // The instance never joined the pool.
        helper->ReleaseEntity(instance);
        // Searched again because `t` is not usable after the push_back above.
        auto r = std::find_if(templates.begin(), templates.end(), [&](auto& x) { return x.assetName == l.assetName; });
        if (r != templates.end() && --r->instances == 0) {
            AssetStore::Unload(r->asset.get());
            templates.erase(r);
        }
    }
}

void EntityComponent::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
    if (!queuedFailures.empty()) {
        // Swapping lets handlers queue new failures without touching the list being walked; those
        // wait for the next update.
        delivering.swap(queuedFailures);
        for (const ShowEntityFailure& f : delivering)
            AnnounceShowFailure(f);
        delivering.clear();
    }

    const std::int64_t now = Time::FrameCount();
    for (std::size_t i = 0; i < loading.size();) {
        if (loading[i].readyFrame > now) {
            ++i;
            continue;
        }
        // Moved out before completing, since callbacks may add to the list. The index stays put
        // because the next entry slides into its place; shows added now are ready next frame at
        // the earliest.
        Loading l = std::move(loading[i]);
        loading.erase(loading.begin() + static_cast<std::ptrdiff_t>(i));
        Complete(l);
    }

    // Walks backwards so that erasing doesn't shift the entries still to be checked.
    for (std::size_t i = shown.size(); i-- > 0;)
        if (!shown[i].object) shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
    // Entities shown or hidden by an update take effect from the next one.
    updating.assign(shown.begin(), shown.end());
    // Tested at each step: an earlier update may have hidden this entity, which nulls its pointer,
    // or destroyed its object.
    for (const Shown& s : updating)
        if (s.entity && s.object) s.entity->OnUpdate(elapseSeconds, realElapseSeconds);
    updating.clear();

    // The same clock InternalHide passes when it recycles an instance, so the group can compare
    // the two.
    const double time = Time::UnscaledTime();
    for (auto& g : groups)
        g->Update(realElapseSeconds, time, *helper);
}

void EntityComponent::FrameworkShutdown() {
    // Re-reads the list each time, because a hide callback may itself hide or show entities.
    while (!shown.empty())
        InternalHide(shown.size() - 1, true, nullptr);
    // Shows still loading end as cancelled, so their owners get their data back.
    CancelAllLoading();
    loading.clear();
    queuedFailures.clear();
}

}  // namespace platform
