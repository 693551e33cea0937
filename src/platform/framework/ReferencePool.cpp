/*
 * Keeps idle objects in one free list per run-time class and finds each list through a
 * process-wide registry. Acquire pops from a list, Release clears the object and pushes it back,
 * and Discard deletes it. The registry and each list have their own mutex, and neither is held
 * while Clear or a destructor runs.
 */
#include "platform/framework/ReferencePool.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace platform {

namespace detail {

ReferenceCollection::~ReferenceCollection() {
    FreeAll();
}

IReference* ReferenceCollection::Take() {
    std::lock_guard lock(mutex);
    // Counted even when the list is empty, because the caller then creates the object itself.
    ++acquired;
    if (free.empty()) return nullptr;
    IReference* r = free.back();
    free.pop_back();
    return r;
}

void ReferenceCollection::Put(IReference* r) {
    std::lock_guard lock(mutex);
    free.push_back(r);
    if (acquired > 0) --acquired;
}

void ReferenceCollection::Add(IReference* r) {
    std::lock_guard lock(mutex);
    free.push_back(r);
}

void ReferenceCollection::Reserve(std::size_t count) {
    std::lock_guard lock(mutex);
    // With count 10, 4 free and 3 acquired this reserves 13: the 10 that will be free plus the 3
    // still out.
    free.reserve(std::max(count, free.size()) + acquired);
}

void ReferenceCollection::Forget() {
    std::lock_guard lock(mutex);
    if (acquired > 0) --acquired;
}

void ReferenceCollection::FreeAll() {
    std::vector<IReference*> doomed;
    {
        std::lock_guard lock(mutex);
        // Swapped out under the lock and deleted after it, since a destructor that releases
        // another object of this class would lock the same non-recursive mutex again.
        doomed.swap(free);
    }
    for (IReference* r : doomed)
        delete r;
}

std::size_t ReferenceCollection::Unused() {
    std::lock_guard lock(mutex);
    return free.size();
}

std::size_t ReferenceCollection::Acquired() {
    std::lock_guard lock(mutex);
    return acquired;
}

}  // namespace detail

namespace {

struct Registry {
    std::mutex mutex;
    // Never shrinks, so references to collections stay valid for the whole process.
    std::unordered_map<std::type_index, std::unique_ptr<detail::ReferenceCollection>> collections;
};

Registry& TheRegistry() {
    static Registry r;
    return r;
}

}  // namespace

detail::ReferenceCollection& ReferencePool::Find(std::type_index type) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.collections.find(type);
    if (it == r.collections.end())
        it = r.collections.emplace(type, std::make_unique<detail::ReferenceCollection>()).first;
    return *it->second;
}

void ReferencePool::Release(IReference* reference) {
    if (!reference) return;
    // A second release is ignored: the object must not reach two later users. (It often happens on a cleanup
    // path, where throwing would hide the error being cleaned up after.)
    if (reference->inPool) return;
    detail::ReferenceCollection& c = Find(typeid(*reference));
    // Marked before Clear runs, so a Clear that leads back to this object finds it already
    // released.
    reference->inPool = true;
    reference->Clear();
    c.Put(reference);
}

void ReferencePool::Discard(IReference* reference) {
    if (!reference) return;
    Find(typeid(*reference)).Forget();
    delete reference;
}

void ReferencePool::ClearAll() {
    Registry& r = TheRegistry();
    std::vector<detail::ReferenceCollection*> all;
    {
        std::lock_guard lock(r.mutex);
        for (auto& [type, c] : r.collections)
            all.push_back(c.get());
    }
    for (auto* c : all)
        c->FreeAll();
}

}  // namespace platform
