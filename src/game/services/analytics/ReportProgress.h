#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The player's progress as the analytics reports read it: GameDataSystem's, unless a test puts another source.
class IReportProgress {
public:
    virtual ~IReportProgress() = default;
    virtual std::uint32_t GameLaunchTimes() const = 0;
    virtual std::uint32_t TotalGameTime() const = 0;  // whole seconds of play
    virtual int Level() const = 0;
    virtual int EngineLevel() const = 0;
    virtual int BoostLevel() const = 0;
    virtual int BonusLevel() const = 0;
    virtual int TotalPlayedCount() const = 0;
    virtual int TotalCoinCountInHistory() const = 0;
    virtual int TotalDiamondCountInHistory() const = 0;
};

class ReportProgress {
public:
    using Source = std::function<const IReportProgress*()>;
    // The progress of the running game, or null when there is none.
    static const IReportProgress* Current() { return source() ? source()() : FromGameDataSystem(); }
    // A null source goes back to GameDataSystem.
    static void SetSource(Source s) { source() = std::move(s); }

private:
    static const IReportProgress* FromGameDataSystem();
    static Source& source() {
        static Source s;
        return s;
    }
};

}  // namespace game
