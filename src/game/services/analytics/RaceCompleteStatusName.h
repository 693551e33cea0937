#pragma once

namespace game {

// How a reported race ended.
struct RaceCompleteStatusName {
    static constexpr const char* Winning = "Victory";
    static constexpr const char* Restart = "Skip";
    static constexpr const char* Lose = "Fail";
};

}  // namespace game
