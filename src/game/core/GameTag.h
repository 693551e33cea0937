#pragma once

namespace game {

// Object tags that course pieces carry and car components compare.
struct GameTag {
    static constexpr const char* ScorePlatform = "ScorePlatform";
    static constexpr const char* ChampionPlatform = "ChampionPlatform";
    static constexpr const char* WheelCollisionListener = "WheelCollisionListener";
    static constexpr const char* MainRoadGround = "MainRoadGround";
    static constexpr const char* CrushCar = "CrushCar";
};

}  // namespace game
