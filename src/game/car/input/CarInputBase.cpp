/*
 * Sets the starting wheel scale from the common settings; derived inputs call this before their
 * own setup.
 */
#include "game/car/input/CarInputBase.h"

#include "game/car/CarSettings.h"
#include "game/data/settings/CarCommonPropertySetting.h"

namespace game {

void CarInputBase::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    wheelScaleNormalized = CarSettings::Common().InitialWheelScale();
}

}  // namespace game
