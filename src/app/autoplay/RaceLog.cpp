/*
 * Turns frame-by-frame looks at the running game into one record per counted race and a verdict on
 * whether the game hangs. Update compares the presence of the in-race system with its own inRace
 * flag: appearing opens a record, staying refreshes it, disappearing closes it or drops it as a
 * restart. Results are gathered while that system exists, because it is gone by the time the
 * record is closed. The same pass feeds the watchdog, which measures the time since progress was
 * last noted.
 */
#include "app/autoplay/RaceLog.h"

#include <cstdio>

#include "game/car/CarEntity.h"
#include "game/data/GameDataSystem.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/inrace/InTimeAttackRaceSystem.h"
#include "game/race/inrace/RaceType.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/race/start/TimeAttackRaceWatchSystem.h"
#include "platform/engine/Time.h"

namespace app {

namespace {

// Update compares the stored name with "timeattack" when it works out a result itself, so that
// string has to change in both places. Types without a case of their own count as normal.
const char* TypeName(game::RaceType type) {
    switch (type) {
        case game::RaceType::Finale:
            return "finale";
        case game::RaceType::TimeAttack:
            return "timeattack";
        default:
            return "normal";
    }
}

// The player's place: fixed at the finish line, else where the car stands in the running order.
int PlayerPlace() {
    const game::CarsRaceProgressSystem* progress = game::CarsRaceProgressSystem::Get();
    const game::CarEntity* player = game::GameUtility::GetCurrentPlayerCar();
    // 0 means that no place is known; places in the running order start at 1.
    if (!progress || !player) return 0;
    if (progress->PlayerCarProgressInfo().Finished()) return progress->PlayerCarProgressInfo().finalRank;
    const std::vector<game::CarEntity*> ranked = progress->GetCarsInRank();
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i] == player) return static_cast<int>(i) + 1;
    // A car missing from the order is placed last: with 6 cars ranked it gets 6.
    return static_cast<int>(ranked.size());
}

bool PlayerFinished() {
    const game::CarsRaceProgressSystem* progress = game::CarsRaceProgressSystem::Get();
    return progress && progress->PlayerCarProgressInfo().Finished();
}

}  // namespace

std::string RaceRecord::Line() const {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "race level=%d type=%s result=%s place=%d coins=%d diamonds=%d seconds=%.2f",
                  level, type.c_str(), result.c_str(), place, coins, diamonds, seconds);
    return buffer;
}

std::string RaceLog::SummaryLine() const {
    const game::GameDataSystem* data = game::GameDataSystem::Get();
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "summary races=%zu level=%d coins=%d diamonds=%d", races.size(),
                  data ? data->Level() : 0, data ? data->CoinCount() : 0, data ? data->DiamondCount() : 0);
    return buffer;
}

void RaceLog::NoteProgress(double now) {
    lastProgressTime = now;
}

void RaceLog::WatchRaceProgress(double now) {
    // Less than this is the jitter of a car at rest, not a step towards the finish (1 m on a 1 km course).
    constexpr float kMinGain = 0.001f;
    const game::CarsRaceProgressSystem* progress = game::CarsRaceProgressSystem::Get();
    if (!progress || !progress->PlayerCarProgressInfo().car) return;
    float inRace = 0.0f, inFinish = 0.0f;
    progress->GetPlayerProgress(inRace, inFinish);
    // Measured against the last best that counted, not the last frame, so a slow crawl still adds
    // up: from 0.5, a reading of 0.5004 is ignored and leaves the best alone, and 0.5015 later
    // counts.
    if (inRace + inFinish < bestRaceProgress + kMinGain) return;
    bestRaceProgress = inRace + inFinish;
    NoteProgress(now);
}

std::optional<RaceRecord> RaceLog::Update() {
    const double now = platform::Time::UnscaledTime();
    std::optional<RaceRecord> finished;
    game::GameDataSystem* data = game::GameDataSystem::Get();
    game::InRaceBaseSystem* race = game::InRaceBaseSystem::Get();

    // Without the game data there is no level or starting balance to record, so the start waits
    // for a frame that has it.
    if (race && !inRace && data) {
        inRace = true;
        raceComplete = false;
        playerWon = false;
        lastClock = 0.0f;
        current = RaceRecord{};
        current.level = data->Level();
        current.type = TypeName(race->ThisRaceType());
        coinsAtStart = data->CoinCount();
        diamondsAtStart = data->DiamondCount();
        bestRaceProgress = 0.0f;
        NoteProgress(now);
    }
    if (inRace && race) {
        // Copied while the race system is there; the last copy is what the record keeps.
        current.seconds = race->CurrentRaceTimer();
        if (const auto* clock = game::TimeAttackRaceWatchSystem::Get()) lastClock = clock->RemainedSeconds();
        if (race->IsRaceComplete()) {
            // Only the first complete frame is progress. Noting it on later ones too would keep
            // the watchdog quiet through an end flow that never finishes.
            if (!raceComplete) NoteProgress(now);
            raceComplete = true;
            const game::CarEntity* player = game::GameUtility::GetCurrentPlayerCar();
            if (auto* timeAttack = dynamic_cast<game::InTimeAttackRaceSystem*>(race))
                playerWon = timeAttack->IsPlayerReachFinishLineInTime();
            else
                playerWon = player && race->WinningCarInThisRace() == player;
        }
    }
    if (inRace && !race) {
        // The in-race system goes when its end flow is through: evaluated, paid, the next load begun. An end flow
        // can run through within the frame its end was detected (an evaluation that pays nothing); the level
        // has moved on then. Gone before its end with the level unchanged, it was a restart: not counted.
        inRace = false;
        const bool levelMovedOn = data && data->Level() != current.level;
        if (raceComplete || levelMovedOn) {
            current.place = PlayerPlace();
            // The end was not seen while the race system lived, so the result is rebuilt: a time
            // attack needs the finish reached with clock left, other races need first place.
            if (!raceComplete)
                playerWon = current.type == "timeattack" ? PlayerFinished() && lastClock > 0.0f : current.place == 1;
            current.result = playerWon ? "win" : "lose";
            if (data) {
                // Balance now minus balance at the start: 120 coins before and 170 after give 50.
                current.coins = data->CoinCount() - coinsAtStart;
                current.diamonds = data->DiamondCount() - diamondsAtStart;
            }
            races.push_back(current);
            finished = current;
        }
        NoteProgress(now);
    }

    const bool waiting = game::RaceStartHandleSystem::Get() != nullptr;
    // Only the change to waiting counts, so a level left untouched at its start can still run into
    // the stall limit.
    if (waiting && !levelWaiting) NoteProgress(now);
    levelWaiting = waiting;
    // Also after the first car's finish: a finale waits for the player's car, and the finish road counts too.
    if (inRace && race) WatchRaceProgress(now);
    // The first stall is final and keeps its reason. With a limit of 300 s and progress last noted
    // at 100 s, it comes once the time is past 400 s.
    if (!stalled && now - lastProgressTime > stallSeconds) {
        stalled = true;
        char buffer[240];
        const int level = data ? data->Level() : 0;
        // The best runs up to 2 with the finish road, so a percentage is given only below 1: 0.42
        // prints as 42%.
        if (inRace && bestRaceProgress < 1.0f)
            std::snprintf(buffer, sizeof buffer,
                          "no race progress for %.0f s of game time: on level %d the player's car has come no nearer "
                          "the finish line than %.0f%% of the course",
                          stallSeconds, level, 100.0f * bestRaceProgress);
        else
            std::snprintf(buffer, sizeof buffer, "no race progress for %.0f s of game time: on level %d %s",
                          stallSeconds, level,
                          inRace ? "the race's result never came"
                                 : (levelWaiting ? "the level waits for its first touch" : "no race starts"));
        stallReason = buffer;
    }
    return finished;
}

}  // namespace app
