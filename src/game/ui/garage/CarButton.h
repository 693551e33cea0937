#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "game/data/tables/CarTable.h"
#include "game/ui/garage/GarageListButtonBase.h"

namespace platform {
class Sprite;
}

namespace game {

// A car of the garage's car list: its icon, price or reward-car tag, and the moving light while it can be bought.
class CarButton final : public GarageListButtonBase {
public:
    static void Describe(platform::FieldSet<CarButton>& f);

    const Table::CarTable::Value* CurrentCarValue() const { return currentCarValue; }
    bool CanBuyThisCar() const { return canBuyThisCar; }

    void SetContent(const Table::CarTable::Value* carTableValue);
    void LoadCarIcon();
    void UnloadCarIcon();
    void ClearContent();
    void RefreshCanBuyStatus();

    void SetUnlockedView() override;
    void SetLockedView() override;
    void SetUnSelectedView() override;

private:
    platform::ObjectRef<platform::GameObject> vipTagGameObject;
    const Table::CarTable::Value* currentCarValue = nullptr;
    std::shared_ptr<platform::Sprite> loadedCarIconSprite;
    int loadingIconId = -1;
    bool canBuyThisCar = false;
    bool isVipCar = false;
};

}  // namespace game
