#pragma once

#include <memory>

#include "game/data/tables/WheelTable.h"
#include "game/ui/garage/GarageListButtonBase.h"

namespace platform {
class Sprite;
}

namespace game {

// A wheel of the garage's wheel list: its icon and price, and the moving light while it can be bought.
class WheelButton final : public GarageListButtonBase {
public:
    static void Describe(platform::FieldSet<WheelButton>& f);

    const Table::WheelTable::Value* WheelValue() const { return wheelValue; }

    void SetContent(int id);
    void UnloadSprite();
    void ClearContent();
    void RefreshCanBuyStatus();

private:
    const Table::WheelTable::Value* wheelValue = nullptr;
    std::shared_ptr<platform::Sprite> loadedSprite;
    int loadingId = -1;
};

}  // namespace game
