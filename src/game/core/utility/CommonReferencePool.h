#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace game {

// Idle instances by class, for plain objects that need no reset (unlike the framework's reference pool, nothing
// is cleared on release). Get hands out the last idle instance of the class or a new one; the caller owns it
// until it releases it back. Instances still idle at exit are freed.
class CommonReferencePool {
public:
    template <typename T>
    static T* Get() {
        List& list = ListFor(typeid(T), &Destroy<T>);
        if (list.idle.empty()) return new T();
        void* o = list.idle.back();
        list.idle.pop_back();
        return static_cast<T*>(o);
    }

    // Keyed by the object's run-time class, which must have been asked of Get before. Releasing an object that
    // is already idle does nothing (it must not be handed out twice).
    template <typename T>
    static void Release(T* o) {
        if (!o) return;
        const std::type_info& type = RuntimeType(o);
        auto it = Pools().find(type);
        if (it == Pools().end()) throw std::runtime_error("release object " + Name(type) + " is not get from pool");
        void* p = MostDerived(o);
        for (void* idle : it->second.idle)
            if (idle == p) return;
        it->second.idle.push_back(p);
    }

    template <typename T>
    static int IdleCount() {
        auto it = Pools().find(typeid(T));
        return it == Pools().end() ? 0 : static_cast<int>(it->second.idle.size());
    }

private:
    struct List {
        std::vector<void*> idle;
        void (*destroy)(void*) = nullptr;
        ~List() {
            for (void* o : idle)
                destroy(o);
        }
        List() = default;
        List(List&& other) noexcept : idle(std::move(other.idle)), destroy(other.destroy) { other.idle.clear(); }
        List& operator=(List&&) = delete;
    };

    template <typename T>
    static void Destroy(void* o) {
        delete static_cast<T*>(o);
    }
    template <typename T>
    static const std::type_info& RuntimeType(T* o) {
        if constexpr (std::is_polymorphic_v<T>)
            return typeid(*o);
        else
            return typeid(T);
    }
    template <typename T>
    static void* MostDerived(T* o) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<void*>(o);
        else
            return o;
    }

    static std::string Name(const std::type_info& type);
    static List& ListFor(std::type_index type, void (*destroy)(void*));
    static std::unordered_map<std::type_index, List>& Pools();
};

}  // namespace game
