#pragma once

#include <type_traits>

namespace platform {

class GameEventArgs;

// A handler of events of base class T: (sender, event). Two handlers are equal when they call the same function
// on the same object, so a subscriber can unsubscribe with a handler made the same way as the one it subscribed.
// A handler holds no state of its own and never allocates; the object it is bound to must outlive its
// subscriptions.
template <typename T>
class BasicEventHandler {
public:
    using Thunk = void (*)(void* target, void* sender, const T& e);

    BasicEventHandler() = default;

    // A member function `void Method(void* sender, const T& e)` (const or not) on `object`; the same whether the
    // object is given through its own class or a derived one.
    template <auto Method, typename Class>
    static BasicEventHandler Bind(Class* object) {
        using Owner = typename MemberOf<decltype(Method)>::Class;
        Owner* owner = const_cast<std::remove_const_t<Class>*>(object);
        return BasicEventHandler(owner, &MemberThunk<Method, Owner>);
    }
    // A free or static function `void Function(void* sender, const T& e)`.
    template <auto Function>
    static BasicEventHandler Bind() {
        return BasicEventHandler(nullptr, &FreeThunk<Function>);
    }
    // A callable object (a named lambda, a functor) called through a pointer to it; identity is the object.
    template <typename Callable>
    static BasicEventHandler Of(Callable& callable) {
        return BasicEventHandler(const_cast<std::remove_const_t<Callable>*>(&callable), &CallableThunk<Callable>);
    }

    explicit operator bool() const { return thunk != nullptr; }
    void operator()(void* sender, const T& e) const { thunk(target, sender, e); }
    friend bool operator==(const BasicEventHandler& a, const BasicEventHandler& b) {
        return a.target == b.target && a.thunk == b.thunk;
    }
    void* Target() const { return target; }

private:
    template <typename M>
    struct MemberOf;
    template <typename C, typename R, typename... A>
    struct MemberOf<R (C::*)(A...)> {
        using Class = C;
    };
    template <typename C, typename R, typename... A>
    struct MemberOf<R (C::*)(A...) const> {
        using Class = C;
    };

    BasicEventHandler(void* t, Thunk f) : target(t), thunk(f) {}

    template <auto Method, typename Class>
    static void MemberThunk(void* target, void* sender, const T& e) {
        (static_cast<Class*>(target)->*Method)(sender, e);
    }
    template <auto Function>
    static void FreeThunk(void*, void* sender, const T& e) {
        Function(sender, e);
    }
    template <typename Callable>
    static void CallableThunk(void* target, void* sender, const T& e) {
        (*static_cast<Callable*>(target))(sender, e);
    }

    void* target = nullptr;
    Thunk thunk = nullptr;
};

// The game's handlers: of game events.
using EventHandler = BasicEventHandler<GameEventArgs>;

}  // namespace platform
