/*
 * Pools the entity instances of one group. AddInUse enters a new instance, Recycle marks it free,
 * TakeFree hands it out again, and both the timed Update and ReleaseAll destroy instances through
 * ReleaseAt. ReleaseAt also lowers the count of the instance's template and unloads the asset at
 * zero; AddInUse does not raise that count, so its caller has to.
 */
#include "platform/framework/EntityGroup.h"

#include <algorithm>

#include "platform/assets/AssetStore.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EntityHelper.h"

namespace platform {

EntityGroup::EntityGroup(std::string n, float interval, int cap, float expire, int prio, GameObject* helper)
    : name(std::move(n)),
      autoReleaseInterval(interval),
      capacity(cap),
      expireTime(expire),
      priority(prio),
      helperObject(helper) {
    instances.reserve(16);
}

EntityGroup::~EntityGroup() {
    // Retired templates were already unloaded by ReleaseAt, so only those still listed are left.
    for (TemplateRef& t : templates)
        AssetStore::Unload(t.asset.get());
}

int EntityGroup::FreeInstanceCount() const {
    return static_cast<int>(std::count_if(instances.begin(), instances.end(), [](auto& i) { return !i.inUse; }));
}

int EntityGroup::FreeInstanceCount(const std::string& assetName) const {
    return static_cast<int>(std::count_if(instances.begin(), instances.end(),
                                          [&](auto& i) { return !i.inUse && i.assetName == assetName; }));
}

EntityGroup::Instance* EntityGroup::TakeFree(const std::string& assetName) {
    for (Instance& i : instances) {
        // An instance destroyed from outside stays listed until Update drops it, so free counts
        // may include some that are skipped here.
        if (i.inUse || i.assetName != assetName || !i.object) continue;
        i.inUse = true;
        return &i;
    }
    return nullptr;
}

EntityGroup::Instance& EntityGroup::AddInUse(const std::string& assetName, GameObject* object, Entity* entity) {
    retiredTemplates.clear();
    // Makes room for every listed template, so that ReleaseAt can retire them without growing the
    // vector.
    if (retiredTemplates.capacity() < templates.capacity()) retiredTemplates.reserve(templates.capacity());
    // May move the whole vector, so pointers and references to instances handed out earlier do not
    // survive this call.
    instances.push_back({assetName, ObjectRef<GameObject>(object), entity, true, 0.0});
    return instances.back();
}

void EntityGroup::Recycle(Entity* entity, double now) {
    for (Instance& i : instances) {
        if (i.entity != entity) continue;
        i.inUse = false;
        i.lastUseTime = now;
        return;
    }
}

void EntityGroup::ReleaseAt(std::size_t index, EntityHelper& helper) {
    Instance gone = std::move(instances[index]);
    // Erased before the helper runs, so the list no longer holds the instance while it is being
    // destroyed.
    instances.erase(instances.begin() + static_cast<std::ptrdiff_t>(index));
    helper.ReleaseEntity(gone.object.Get());
    for (std::size_t t = 0; t < templates.size(); ++t) {
        if (templates[t].assetName != gone.assetName) continue;
        if (--templates[t].instances == 0) {
            AssetStore::Unload(templates[t].asset.get());
            retiredTemplates.push_back(std::move(templates[t].asset));
            templates.erase(templates.begin() + static_cast<std::ptrdiff_t>(t));
        }
        break;
    }
}

void EntityGroup::Update(float realElapseSeconds, double now, EntityHelper& helper) {
    releaseTimer += realElapseSeconds;
    if (releaseTimer < autoReleaseInterval) return;
    releaseTimer = 0.0f;
    // Instances destroyed from outside are forgotten.
    for (std::size_t i = instances.size(); i-- > 0;)
        if (!instances[i].object) ReleaseAt(i, helper);
    // Walks backwards because ReleaseAt shifts only the later entries, already checked. With
    // expireTime 60, an instance recycled at 100 goes from 160 on.
    for (std::size_t i = instances.size(); i-- > 0;)
        if (!instances[i].inUse && now - instances[i].lastUseTime >= expireTime) ReleaseAt(i, helper);
    while (static_cast<int>(instances.size()) > capacity) {
        std::size_t oldest = instances.size();
        for (std::size_t i = 0; i < instances.size(); ++i)
            if (!instances[i].inUse &&
                (oldest == instances.size() || instances[i].lastUseTime < instances[oldest].lastUseTime))
                oldest = i;
        // Instances in use count towards capacity but are never freed: with capacity 2 and 4 of 5
        // in use, one goes and the loop stops at 4.
        if (oldest == instances.size()) break;
        ReleaseAt(oldest, helper);
    }
}

void EntityGroup::ReleaseAll(EntityHelper& helper) {
    while (!instances.empty())
        ReleaseAt(instances.size() - 1, helper);
    retiredTemplates.clear();
}

}  // namespace platform
