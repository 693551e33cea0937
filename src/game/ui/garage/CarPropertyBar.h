#pragma once

#include "platform/engine/Object.h"
#include "game/core/PlayerPropertyType.h"
#include "game/data/tables/CarTable.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace game {

// A bar of a car's speed (Engine) or boost (Boost) on the scale of `propertyBarMaxValue`: one car alone, or two
// compared, with an arrow when the second is better.
class CarPropertyBar final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<CarPropertyBar>& f);

    void ComparisonShow(const Table::CarTable::Value& oldCarValue, const Table::CarTable::Value& newCarValue);
    void SimpleShow(const Table::CarTable::Value& carValue);

    PlayerPropertyType PropertyType() const { return propertyType; }
    const Table::CarTable::Value* Value() const { return value; }
    platform::Image* CurrentBarImage() const { return currentBarImage; }
    platform::Image* NextLevelBarImage() const { return nextLevelBarImage; }
    platform::GameObject* ArrowGameObject() const { return arrowGameObject; }

private:
    float ValueOf(const Table::CarTable::Value& car) const;
    void ResetBars();

    platform::ObjectRef<platform::Image> currentBarImage;
    platform::ObjectRef<platform::Image> nextLevelBarImage;
    platform::ObjectRef<platform::Image> maxLevelBarImage;
    PlayerPropertyType propertyType = PlayerPropertyType::Engine;
    platform::ObjectRef<platform::GameObject> arrowGameObject;
    const Table::CarTable::Value* value = nullptr;
};

}  // namespace game
