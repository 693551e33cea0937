#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/framework/EntityGroup.h"
#include "platform/framework/EntityHelper.h"
#include "platform/framework/FrameworkComponent.h"

namespace platform {

class Entity;

// The framework's entity component: entity groups with pooled instances, shows by id and asset path, hides by id
// or entity, and the per-frame update of shown entities.
//
// A show that finds a free pooled instance of the same asset in its group completes inside the call and its
// success is announced at once; otherwise the template is loaded and the show completes in a later framework
// update (`LoadLatencyFrames()`). A failure is announced queued, at the next framework update. Hiding an id
// that is still loading cancels the show: it never completes, and its asset is let go when it arrives.
class EntityComponent : public FrameworkComponent {
public:
    struct ShowEntitySuccess {
        Entity* entity;
        int entityId;
        float duration;
        void* userData;
    };
    struct ShowEntityFailure {
        int entityId;
        std::string entityAssetName;
        std::string entityGroupName;
        std::string errorMessage;
        void* userData;
    };

    EntityComponent();
    ~EntityComponent() override;

    int Priority() const override { return 20; }

    void SetEntityHelper(std::unique_ptr<EntityHelper> helper);

    bool AddEntityGroup(const std::string& name, float autoReleaseInterval, int capacity, float expireTime,
                        int priority);
    bool HasEntityGroup(const std::string& name) const { return GetEntityGroup(name) != nullptr; }
    EntityGroup* GetEntityGroup(const std::string& name) const;

    // Throws std::runtime_error for an id in use or an unknown group.
    void ShowEntity(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                    int priority = 0, void* userData = nullptr);
    // Hides a shown entity, or cancels a loading one. Unknown ids are ignored.
    void HideEntity(int entityId, void* userData = nullptr);
    void HideEntity(Entity* entity, void* userData = nullptr);
    // Cancels every show still loading (each is announced as cancelled, so its owner can let go of its data).
    void CancelAllLoading();
    bool IsLoadingEntity(int entityId) const;
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    Entity* GetEntity(int entityId) const;
    int EntityCount() const { return static_cast<int>(shown.size()); }

    int LoadLatencyFrames() const { return loadLatencyFrames; }
    void SetLoadLatencyFrames(int frames) { loadLatencyFrames = frames < 1 ? 1 : frames; }

    void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FrameworkShutdown() override;

protected:
    // How results are announced; the game routes them through its event component.
    virtual void AnnounceShowSuccess(const ShowEntitySuccess& e);
    virtual void AnnounceShowFailure(const ShowEntityFailure& e);

public:
    // Default announcement targets (used when the announcements are not overridden).
    std::function<void(const ShowEntitySuccess&)> onShowEntitySuccess;
    std::function<void(const ShowEntityFailure&)> onShowEntityFailure;
    // A loading show was cancelled by a hide: it will never be announced, so its user data can be let go.
    std::function<void(int entityId, void* userData)> onShowEntityCancelled;

private:
    struct Shown {
        int entityId;
        Entity* entity;
        EntityGroup* group;
        ObjectRef<GameObject> object;  // an instance destroyed from outside is dropped, never called
    };
    struct Loading {
        int entityId;
        std::string assetName;
        EntityGroup* group;
        void* userData;
        std::int64_t readyFrame;
        double startTime;
        bool cancelled;
    };

    void Complete(Loading& loading);
    bool InternalShow(int entityId, const std::string& assetName, EntityGroup* group, GameObject* instance,
                      bool isNewInstance, float duration, void* userData, EntityGroup::Instance* pooled);
    void Fail(int entityId, const std::string& assetName, EntityGroup* group, std::string error, void* userData);
    void InternalHide(std::size_t shownIndex, bool isShutdown, void* userData);
    GameObject* EnsureRoot();

    std::unique_ptr<EntityHelper> helper;
    std::vector<std::unique_ptr<EntityGroup>> groups;
    std::vector<Shown> shown;
    std::vector<Shown> updating;
    std::vector<Loading> loading;
    std::vector<ShowEntityFailure> queuedFailures;
    std::vector<ShowEntityFailure> delivering;
    int loadLatencyFrames = 1;
};

}  // namespace platform
