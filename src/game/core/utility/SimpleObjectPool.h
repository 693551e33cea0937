#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace game {

// Reusable objects (effects, UI items) driven by four callbacks. The object released last is spawned next. The
// pool does not own its objects: whoever made them in onInstantiate destroys them in onDispose, which receives
// every object the pool knows of, free or handed out.
template <typename T>
class SimpleObjectPool {
public:
    using Instantiate = std::function<T*()>;
    using Callback = std::function<void(T*)>;

    SimpleObjectPool(Instantiate onInstantiate, Callback onGet, Callback onRelease, Callback onDispose)
        : onInstantiate(std::move(onInstantiate)),
          onGet(std::move(onGet)),
          onRelease(std::move(onRelease)),
          onDispose(std::move(onDispose)) {}
    SimpleObjectPool(const SimpleObjectPool&) = delete;
    SimpleObjectPool& operator=(const SimpleObjectPool&) = delete;

    // The last released object, or a new one (which may be null when the template is missing).
    T* Spawn() {
        if (!freeObjectList.empty()) {
            T* o = freeObjectList.back();
            freeObjectList.pop_back();
            obtainedObjectSet.push_back(o);
            if (onGet) onGet(o);
            return o;
        }
        T* o = onInstantiate ? onInstantiate() : nullptr;
        if (onGet) onGet(o);
        obtainedObjectSet.push_back(o);
        return o;
    }

    // Makes objects until `count` are free (fewer when the template makes none), each released once, so that the
    // next spawns make nothing.
    void Prefill(int count) {
        while (static_cast<int>(freeObjectList.size()) < count) {
            T* o = onInstantiate ? onInstantiate() : nullptr;
            if (!o) return;
            if (onRelease) onRelease(o);
            freeObjectList.push_back(o);
        }
    }

    // Null is ignored, and so is an object already free (a second release must not hand it out twice).
    void Release(T* o) {
        if (!o) return;
        auto it = std::find(obtainedObjectSet.begin(), obtainedObjectSet.end(), o);
        if (it == obtainedObjectSet.end() &&
            std::find(freeObjectList.begin(), freeObjectList.end(), o) != freeObjectList.end())
            return;
        if (onRelease) onRelease(o);
        it = std::find(obtainedObjectSet.begin(), obtainedObjectSet.end(), o);
        if (it != obtainedObjectSet.end()) obtainedObjectSet.erase(it);
        freeObjectList.push_back(o);
    }

    void ReleaseAllObtainedObjects() {
        for (T* o : obtainedObjectSet) {
            if (onRelease) onRelease(o);
            freeObjectList.push_back(o);
        }
        obtainedObjectSet.clear();
    }

    void Dispose() {
        if (onDispose) {
            for (T* o : freeObjectList)
                onDispose(o);
            for (T* o : obtainedObjectSet)
                onDispose(o);
        }
        freeObjectList.clear();
        obtainedObjectSet.clear();
    }

    int FreeCount() const { return static_cast<int>(freeObjectList.size()); }
    int ObtainedCount() const { return static_cast<int>(obtainedObjectSet.size()); }

private:
    std::vector<T*> freeObjectList;
    std::vector<T*> obtainedObjectSet;  // in the order handed out
    Instantiate onInstantiate;
    Callback onGet;
    Callback onRelease;
    Callback onDispose;
};

}  // namespace game
