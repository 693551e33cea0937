#pragma once

#include <stdexcept>

#include "game/core/entity/ClassFullName.h"
#include "game/core/entity/GameEntityLogic.h"
#include "platform/engine/Object.h"

namespace game {

// An entity logic of which at most one instance is shown at a time; `Get()` returns it.
template <class T>
class SystemEntityLogic : public GameEntityLogic {
public:
    static T* Get() { return current; }

    void OnShow(void* userData) override {
        GameEntityLogic::OnShow(userData);
        if (current) throw std::runtime_error("系统单例" + ClassFullName(typeid(T)) + "已经存在");
        current = static_cast<T*>(this);
        currentBase = this;
    }

    void OnHide(bool isShutdown, void* userData) override {
        GameEntityLogic::OnHide(isShutdown, userData);
        if (current != static_cast<T*>(this))
            throw std::runtime_error("系统单例" + ClassFullName(typeid(T)) + "消除的单例引用不是自己");
        current = nullptr;
        currentBase = nullptr;
    }

    // Destroyed while shown (its scene torn down): no T any more here, so compare as the base.
    ~SystemEntityLogic() override {
        if (currentBase == this) {
            current = nullptr;
            currentBase = nullptr;
        }
    }

private:
    static inline T* current = nullptr;
    static inline platform::ObjectRef<SystemEntityLogic> currentBase;
};

}  // namespace game
