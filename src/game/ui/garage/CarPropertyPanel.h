/*
 * Declares a panel that redraws its two bars when it opens and when the garage car changes.
 */
#pragma once

#include "game/ui/StaticUIElement.h"
#include "platform/framework/EventComponent.h"

namespace game {

class CarPropertyBar;

// The speed and boost bars of the car on the garage's turntable.
class CarPropertyPanel final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<CarPropertyPanel>& f);

    CarPropertyBar* SpeedPropertyBar() const { return speedPropertyBar; }
    CarPropertyBar* BoostPropertyBar() const { return boostPropertyBar; }

    void OnOpen(const std::any& userData) override;
    void OnClose() override;

private:
    // Reads the car from the garage state, so it takes no argument and can be called at any time.
    void ShowGarageCar();
    void OnPlayerChangeCarInGarage(void* sender, const platform::GameEventArgs& e);

    // Both bars are registered in Describe; one left null is skipped when the car is shown.
    CarPropertyBar* speedPropertyBar = nullptr;
    CarPropertyBar* boostPropertyBar = nullptr;
};

}  // namespace game
