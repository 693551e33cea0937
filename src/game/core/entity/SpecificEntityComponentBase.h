#pragma once

#include <stdexcept>
#include <string>

#include "game/core/entity/ClassFullName.h"
#include "game/core/entity/EntityComponentBase.h"
#include "game/core/entity/GameEntityLogic.h"

namespace game {

// A component that only works on entities of class T; attaching it to another entity is an error.
template <class T>
class SpecificEntityComponentBase : public EntityComponentBase {
public:
    GameEntityLogic* OwnerEntity() const override { return specificOwner; }
    T* OwnerEntityType() const { return specificOwner; }

    void SetOwnerEntity(GameEntityLogic* entity) override {
        if (!entity) {
            specificOwner = nullptr;
            return;
        }
        specificOwner = dynamic_cast<T*>(entity);
        if (!specificOwner)
            throw std::runtime_error("组件 " + ClassFullName(typeid(*this)) + " 附加到的实体" + entity->Name() +
                                     "无法转换到类型 " + ClassFullName(typeid(T)) + " 上");
    }

protected:
    T* specificOwner = nullptr;
};

}  // namespace game
