#pragma once

namespace game {

// The entity groups created at start-up.
class EntityGroupName {
public:
    static constexpr const char* System = "System";
    static constexpr const char* Car = "Car";
    static constexpr const char* GarageCar = "GarageCar";
    static constexpr const char* RoadSegment = "RoadSegment";
    static constexpr const char* Wheel = "Wheel";
};

}  // namespace game
