#pragma once

#include "game/core/systems/SystemBase.h"
#include "game/data/tables/CarTable.h"
#include "platform/tasks/Task.h"

namespace game {

// The first-purchase guide of the garage's entry level: from the ready screen's garage entrance into the garage,
// to the second car (or, were it owned, the first car's first wheel to buy) and its purchase button. It runs only
// while neither is owned, and never below the level the garage opens at. Its flow outlives the system: the race's
// teardown removes the system on the way into the garage.
class PurchaseNewCarOrNewPartGuideSystem final : public SystemWithId<PurchaseNewCarOrNewPartGuideSystem> {
public:
    void OnEnable() override;

    // Seconds the guide waits for the garage to open before it lets go of the screen.
    static constexpr double GarageOpenTimeoutSeconds = 5.0;

    const Table::CarTable::Value* GuidePurchaseCarValue() const { return guidePurchaseCarValue; }

private:
    platform::Task<> GuideAsync();
    // Removes the registered guide only when it is this one (a later level's guide may have taken the id).
    void RemoveIfRegistered();

    const Table::CarTable::Value* guidePurchaseCarValue = nullptr;
};

}  // namespace game
