/*
 * Passes attach and detach straight on to the component base, and does nothing in the fixed
 * update.
 */
#include "game/car/CarFinishRoadCameraDetector.h"

namespace game {

void CarFinishRoadCameraDetector::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
}
void CarFinishRoadCameraDetector::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
}
void CarFinishRoadCameraDetector::OnEntityFixedUpdate(float, float) {}

}  // namespace game
