#pragma once

#include <cstddef>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

// An object that lives in the reference pool: Clear() runs when it goes back, so a reused object starts clean.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;

private:
    friend class ReferencePool;
    bool inPool = false;  // released and not acquired since
};

namespace detail {
// The free list of one pooled class.
class ReferenceCollection {
public:
    ReferenceCollection() = default;
    ReferenceCollection(const ReferenceCollection&) = delete;
    ReferenceCollection& operator=(const ReferenceCollection&) = delete;
    ~ReferenceCollection();
    IReference* Take();  // null when empty (the caller makes one)
    void Put(IReference* r);
    void Add(IReference* r);  // a new object straight into the free list
    // Room in the free list for every object of the class coming back at once, `count` more included.
    void Reserve(std::size_t count);
    void Forget();
    void FreeAll();
    std::size_t Unused();
    std::size_t Acquired();

private:
    std::mutex mutex;
    std::vector<IReference*> free;
    std::size_t acquired = 0;
};
}  // namespace detail

// Per-class free lists of pooled objects. Acquire takes the most recently released object of the class (or makes a
// new one); Release clears the object and keeps it for the next Acquire. Nobody may keep a pointer to an object
// after releasing it. Acquire and Release allocate nothing once a class's free list has grown to its working size.
class ReferencePool {
public:
    template <typename T>
    static T* Acquire() {
        static_assert(std::is_base_of_v<IReference, T>, "pooled classes derive from IReference");
        IReference* r = CollectionOf<T>().Take();
        if (!r) r = new T();
        r->inPool = false;
        return static_cast<T*>(r);
    }

    // Makes objects until `count` of the class are free, each passed to `prepare` (to reserve its own room), so
    // that a burst of that many acquires and releases allocates nothing. Run at load, not in a frame.
    template <typename T, typename Prepare>
    static void Prefill(std::size_t count, Prepare&& prepare) {
        static_assert(std::is_base_of_v<IReference, T>, "pooled classes derive from IReference");
        detail::ReferenceCollection& c = CollectionOf<T>();
        c.Reserve(count);
        while (c.Unused() < count) {
            T* t = new T();
            prepare(*t);
            t->inPool = true;
            c.Add(t);
        }
    }

    // Clears the object and returns it to the free list of its run-time class. Null and an object already
    // released are ignored.
    static void Release(IReference* reference);
    // Frees an acquired object without returning it to its pool (an event dropped undelivered).
    static void Discard(IReference* reference);

    template <typename T>
    static std::size_t UnusedCount() {
        return CollectionOf<T>().Unused();
    }
    // Taken and neither released nor discarded yet.
    template <typename T>
    static std::size_t AcquiredCount() {
        return CollectionOf<T>().Acquired();
    }
    // Frees every idle object of every class.
    static void ClearAll();

private:
    static detail::ReferenceCollection& Find(std::type_index type);
    template <typename T>
    static detail::ReferenceCollection& CollectionOf() {
        static detail::ReferenceCollection& c = Find(typeid(T));
        return c;
    }
};

}  // namespace platform
