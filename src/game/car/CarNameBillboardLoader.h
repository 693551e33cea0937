/*
 * Declares a component that owns a name and tracks one sign from request to removal.
 */
#pragma once

#include <optional>
#include <string>

#include "game/car/CarComponent.h"
#include "platform/engine/Object.h"

namespace game {

class NameBillboardEntity;

// Hangs a computer driver's name sign over the car.
class CarNameBillboardLoader final : public CarComponent<CarNameBillboardLoader> {
public:
    explicit CarNameBillboardLoader(std::string carName) : carName(std::move(carName)) {}

    void OnComponentAttach() override;
    void OnComponentDetach() override;

    const std::string& CarName() const { return carName; }
    // Null until the show callback has received a sign of the right type, and again after detach.
    NameBillboardEntity* LoadedBillboard() const { return loadedBillboard; }

private:
    void Unload();

    platform::ObjectRef<NameBillboardEntity> loadedBillboard;
    // Empty when there is no request for Unload to stop.
    std::optional<int> loadingId;
    std::string carName;
};

}  // namespace game
