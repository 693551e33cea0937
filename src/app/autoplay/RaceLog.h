#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What one race paid and how it ended, as the race log prints it.
struct RaceRecord {
    int level = 0;
    std::string type;    // normal, finale, timeattack
    std::string result;  // win, lose
    int place = 0;
    int coins = 0;
    int diamonds = 0;
    float seconds = 0.0f;

    std::string Line() const;
};

// Watches the running game frame by frame and writes down each race when its evaluation has finished; also the
// watchdog: a game that makes no race progress for `stallSeconds` of game time has hung. Progress is a step of
// the game (a level ready for its first touch, a race started, finished or over) or, during a race, the player's
// car getting closer to the finish than ever before in that race: a car that rolls back and forth, or stands,
// makes none.
class RaceLog {
public:
    explicit RaceLog(double stallSeconds = 300.0) : stallSeconds(stallSeconds) {}

    // Call once per frame after the frame has run. Returns the race that finished in this frame, if any.
    std::optional<RaceRecord> Update();

    const std::vector<RaceRecord>& Races() const { return races; }
    bool Stalled() const { return stalled; }
    // Why the watchdog ended the run, in one line; empty while it has not.
    const std::string& StallReason() const { return stallReason; }
    // The summary line: races run, the level now and what the player holds.
    std::string SummaryLine() const;

private:
    void NoteProgress(double now);
    // Notes progress when the player's car is nearer the finish than its best so far in this race.
    void WatchRaceProgress(double now);

    double stallSeconds;
    std::vector<RaceRecord> races;

    // The race under way, from the start of the in-race system to the end of its end flow.
    bool inRace = false;
    bool raceComplete = false;
    bool playerWon = false;
    float lastClock = 0.0f;  // the time-attack clock as last seen during the race
    RaceRecord current;
    int coinsAtStart = 0;
    int diamondsAtStart = 0;

    // Progress seen by the watchdog.
    double lastProgressTime = 0.0;
    float bestRaceProgress = 0.0f;  // race road plus finish road, 0..2, of the player's car in this race
    bool levelWaiting = false;
    bool stalled = false;
    std::string stallReason;
};

}  // namespace app
