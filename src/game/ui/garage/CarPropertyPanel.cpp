/*
 * Keeps two property bars in step with the garage's current car. The car is read from IGarageState
 * both at opening and on each change event, and the subscription lasts from OnOpen to OnClose.
 */
#include "game/ui/garage/CarPropertyPanel.h"

#include "platform/assets/FieldDescription.h"

#include "game/core/Framework.h"
#include "game/core/events/OnPlayerChangeCarInGarageEventArgs.h"
#include "game/ui/garage/CarPropertyBar.h"
#include "game/ui/garage/IGarageState.h"

namespace game {

using platform::EventHandler;

void CarPropertyPanel::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    // Drawn once directly, since the event only tells of changes made after subscribing.
    ShowGarageCar();
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Subscribe(OnPlayerChangeCarInGarageEventArgs::UniqueId(),
                          EventHandler::Bind<&CarPropertyPanel::OnPlayerChangeCarInGarage>(this));
}

void CarPropertyPanel::OnClose() {
    StaticUIElement::OnClose();
    // The event id and bound method are the same pair as in OnOpen, so that this handler is the
    // one removed.
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Unsubscribe(OnPlayerChangeCarInGarageEventArgs::UniqueId(),
                            EventHandler::Bind<&CarPropertyPanel::OnPlayerChangeCarInGarage>(this));
}

void CarPropertyPanel::ShowGarageCar() {
    const IGarageState* garage = IGarageState::Current();
    const Table::CarTable::Value* car = garage ? garage->CurrentCarValue() : nullptr;
    // With no garage or no current car the bars keep what they last showed.
    if (!car) return;
    if (speedPropertyBar) speedPropertyBar->SimpleShow(*car);
    if (boostPropertyBar) boostPropertyBar->SimpleShow(*car);
}

void CarPropertyPanel::OnPlayerChangeCarInGarage(void*, const platform::GameEventArgs&) {
    // The event's arguments are ignored, so the garage state must already hold the new car when
    // the event is raised.
    ShowGarageCar();
}

void CarPropertyPanel::Describe(platform::FieldSet<CarPropertyPanel>& f) {
    f.Base<StaticUIElement>()
        .Field("speedPropertyBar", &CarPropertyPanel::speedPropertyBar)
        .Field("boostPropertyBar", &CarPropertyPanel::boostPropertyBar);
}

}  // namespace game
