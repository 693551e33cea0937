#pragma once

namespace game {

class CarEntity;

// Attaches the feedback components race flow gives a car. Sounds play by global id, so only the player's car
// gets the sound components.
class CarEffectsUtility {
public:
    // When the car is loaded for a race: the player's car gets the suspension animation, the engine, landing
    // and jump sounds, the speed lines and the headlight; a computer car the suspension animation only.
    static void AttachOnRaceLoad(CarEntity* car);
    // At race start, for every racing car: the wheel dust.
    static void AttachOnRaceStart(CarEntity* car);
};

}  // namespace game
