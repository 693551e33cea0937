#pragma once

#include <memory>
#include <string>
#include <utility>

namespace platform {

class Object;

namespace detail {
// Shared by an object and every reference to it; cleared when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

// Base of every engine object (game objects, components). Destroyed objects test as null through ObjectRef.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }
    // Not virtual, so that a game class may have a SetName of its own (a billboard's text) without hiding it.
    const std::string& Name() const { return NameOwner().name; }
    void SetName(std::string n) { const_cast<Object&>(NameOwner()).name = std::move(n); }
    // False once the object has been destroyed (the engine's "== null").
    bool IsAlive() const { return life->object != nullptr; }
    const std::shared_ptr<detail::ObjectLife>& Life() const { return life; }

    // Destroys a game object (with its children) or a component at the end of the frame.
    static void Destroy(Object* object);
    // Destroys at once. Only for code that owns the object's whole lifetime (tests, scene teardown).
    static void DestroyImmediate(Object* object);

protected:
    // The object whose name this one shows: a component shares its game object's.
    virtual const Object& NameOwner() const { return *this; }
    void MarkDestroyed() { life->object = nullptr; }
    std::string name;

private:
    friend class World;
    int instanceId;
    bool destroyScheduled = false;
    std::shared_ptr<detail::ObjectLife> life;
};

// A reference kept across frames to an engine object: tests false once the object is destroyed.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : ptr(object) {
        if (object) life = object->Life();
    }
    T* Get() const { return life && life->object ? ptr : nullptr; }
    // Reads as the plain pointer wherever one is wanted, null once the object is gone.
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        life.reset();
        ptr = nullptr;
    }

private:
    std::shared_ptr<detail::ObjectLife> life;
    T* ptr = nullptr;
};

}  // namespace platform
