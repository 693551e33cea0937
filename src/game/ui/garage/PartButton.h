#pragma once

#include <memory>

#include "game/data/tables/CarPartsTable.h"
#include "game/ui/garage/GarageListButtonBase.h"

namespace platform {
class Sprite;
}

namespace game {

// A part of the garage's part list: its icon and price, and the moving light while it can be bought.
class PartButton final : public GarageListButtonBase {
public:
    static void Describe(platform::FieldSet<PartButton>& f);

    const Table::CarPartsTable::Value* CurrentPartValue() const { return currentPartValue; }

    void SetContent(int id);
    void UnloadSprite();
    void ClearContent();
    void RefreshCanBuyStatus();
    void SetUnlockedView() override;

private:
    const Table::CarPartsTable::Value* currentPartValue = nullptr;
    std::shared_ptr<platform::Sprite> loadedSprite;
    int loadingSpriteId = -1;
};

}  // namespace game
