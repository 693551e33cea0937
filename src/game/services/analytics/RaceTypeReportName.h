#pragma once

namespace game {

// Race type values of the evaluation report.
struct RaceTypeReportName {
    static constexpr const char* NormalRace = "NormalRace";
    static constexpr const char* FinaleRace = "FinalRace";
    static constexpr const char* TimeAttackRace = "TimeLimitRace";
};

}  // namespace game
