/*
 * Ties the head light to the component's lifetime, on at attach and off at detach; a car without a
 * light is skipped both times.
 */
#include "game/car/effects/CarHeadLight.h"

#include "platform/render/Light.h"

namespace game {

void CarHeadLight::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    if (platform::Light* light = OwnerEntityType()->HeadLight()) light->SetEnabled(true);
}

void CarHeadLight::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    if (platform::Light* light = OwnerEntityType()->HeadLight()) light->SetEnabled(false);
}

}  // namespace game
