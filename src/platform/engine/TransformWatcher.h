#pragma once

namespace platform {

class Transform;

// Something that mirrors a transform's world pose elsewhere (the physics world) and wants to hear when it may
// have moved: a write to the transform or to an ancestor (pose, scale, parent), or a change of its object's layer.
// Watchers are linked into the transform itself, so watching allocates nothing; a watcher must stop watching
// before its transform goes away.
class TransformWatcher {
public:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

    // The transform this watcher is linked into, or null.
    Transform* Watched() const { return watched; }

protected:
    ~TransformWatcher() = default;
    // Called inside the write; must not touch the hierarchy.
    virtual void OnTransformChanged() = 0;

private:
    friend class Transform;
    Transform* watched = nullptr;
    TransformWatcher* nextWatcher = nullptr;
};

}  // namespace platform
