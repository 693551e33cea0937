#pragma once

#include <memory>
#include <utility>

#include "game/core/systems/SystemEntry.h"
#include "game/core/systems/UniqueIdGenerator.h"

namespace game {

// A long-lived piece of game logic owned by the registry. Create systems with SystemBase::Create<T>(args...):
// the constructor sets the fields, then the system is registered and enabled, then T::Construct(args...) runs
// what the constructor would do after registration (so OnEnable never sees the arguments).
class SystemBase : public std::enable_shared_from_this<SystemBase> {
public:
    virtual ~SystemBase() = default;
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;

    virtual int ID() const = 0;
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnEnable() {}
    // Overrides must call the base: a disabled system is never updated again.
    virtual void OnDisable() { available = false; }
    virtual void OnApplicationQuit() {}

    bool Available() const { return available; }
    void RemoveSelf() { SystemEntry::RemoveSystem(ID()); }

    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto system = std::make_shared<T>();
        system->available = true;
        try {
            SystemEntry::AddSystem(system);
            if constexpr (requires { system->Construct(std::forward<Args>(args)...); })
                system->Construct(std::forward<Args>(args)...);
            else
                static_assert(sizeof...(Args) == 0, "system takes no arguments: give it Construct(...)");
        } catch (...) {
            // A half-built system must not stay queued for admission.
            SystemEntry::Discard(system.get());
            throw;
        }
        return system;
    }

protected:
    SystemBase() = default;

    // Keeps the system alive inside its own async flows, even after the registry drops it.
    template <typename Self>
    std::shared_ptr<Self> SharedThis(Self* self) {
        return std::shared_ptr<Self>(shared_from_this(), self);
    }

private:
    friend class SystemEntry;
    bool available = false;
};

// Gives a system class its own type id, `ID()` and a static `Get()` (null when absent or of another class).
template <typename Self, typename Base = SystemBase>
class SystemWithId : public Base {
public:
    static int StaticId() {
        static const int id = UniqueIdGenerator::GetUniqueId();
        return id;
    }
    int ID() const override { return StaticId(); }
    static Self* Get() { return dynamic_cast<Self*>(SystemEntry::GetSystem(StaticId())); }
};

// A member of a system family: shares the family base's id; `Get()` returns the registered member only when it
// is of this class.
template <typename Self, typename FamilyBase>
class FamilyMember : public FamilyBase {
public:
    static Self* Get() { return dynamic_cast<Self*>(SystemEntry::GetSystem(FamilyBase::StaticId())); }
};

}  // namespace game
