#include "app/autoplay/RaceLog.h"

#include <cmath>
#include <cstdio>

#include "game/car/CarEntity.h"
#include "game/data/GameDataSystem.h"
#include "game/race/CarsRaceProgressSystem.h"
#include "game/race/GameUtility.h"
#include "game/race/evaluation/RaceEvaluationSystemBase.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/inrace/InTimeAttackRaceSystem.h"
#include "game/race/inrace/RaceType.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace app {

namespace {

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
    if (!progress || !player) return 0;
    if (progress->PlayerCarProgressInfo().Finished()) return progress->PlayerCarProgressInfo().finalRank;
    const std::vector<game::CarEntity*> ranked = progress->GetCarsInRank();
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i] == player) return static_cast<int>(i) + 1;
    return static_cast<int>(ranked.size());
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

std::optional<RaceRecord> RaceLog::Update() {
    const double now = platform::Time::UnscaledTime();
    std::optional<RaceRecord> finished;
    game::GameDataSystem* data = game::GameDataSystem::Get();
    game::InRaceBaseSystem* race = game::InRaceBaseSystem::Get();
    const bool evaluation = game::RaceEvaluationSystemBase::Get() != nullptr;

    if (race && !inRace && data) {
        inRace = true;
        evaluating = false;
        current = RaceRecord{};
        current.level = data->Level();
        current.type = TypeName(race->ThisRaceType());
        coinsAtStart = data->CoinCount();
        diamondsAtStart = data->DiamondCount();
        NoteProgress(now);
    }
    if (inRace && race) current.seconds = race->CurrentRaceTimer();
    if (inRace && evaluation && !evaluating) {
        // The race is over and judged from here on: the place is settled, the pay is still to come.
        evaluating = true;
        current.place = PlayerPlace();
        const game::CarEntity* player = game::GameUtility::GetCurrentPlayerCar();
        bool win = false;
        if (auto* timeAttack = dynamic_cast<game::InTimeAttackRaceSystem*>(race))
            win = timeAttack->IsPlayerReachFinishLineInTime();
        else if (race)
            win = player && race->WinningCarInThisRace() == player;
        current.result = win ? "win" : "lose";
        NoteProgress(now);
    }
    if (inRace && evaluating && !evaluation) {
        // The evaluation has paid and removed itself.
        inRace = false;
        evaluating = false;
        if (data) {
            current.coins = data->CoinCount() - coinsAtStart;
            current.diamonds = data->DiamondCount() - diamondsAtStart;
        }
        races.push_back(current);
        finished = current;
        NoteProgress(now);
    }
    if (inRace && !race && !evaluation) inRace = false;  // restarted before the end

    const bool waiting = game::RaceStartHandleSystem::Get() != nullptr;
    if (waiting && !levelWaiting) NoteProgress(now);
    levelWaiting = waiting;
    if (const game::CarEntity* player = game::GameUtility::GetCurrentPlayerCar()) {
        const float z = player->transform()->Position().z;
        if (std::fabs(z - lastPlayerZ) > 1.0f) {
            lastPlayerZ = z;
            NoteProgress(now);
        }
    }
    if (now - lastProgressTime > stallSeconds) stalled = true;
    return finished;
}

}  // namespace app
