/*
 * Supplies the default progress source for reports by forwarding every read to the registered
 * GameDataSystem. ReportProgress::Current comes here when no other source is set, and gets null
 * while no system is registered.
 */
#include "game/services/analytics/ReportProgress.h"

#include "game/data/GameDataSystem.h"

namespace game {

namespace {

// Reads the registered GameDataSystem at each call, so a replaced system is followed.
class GameDataProgress final : public IReportProgress {
public:
    std::uint32_t GameLaunchTimes() const override { return Data().GameLaunchTimes(); }
    std::uint32_t TotalGameTime() const override { return Data().TotalGameTime(); }
    int Level() const override { return Data().Level(); }
    int EngineLevel() const override { return Data().EngineLevel(); }
    int BoostLevel() const override { return Data().BoostLevel(); }
    int BonusLevel() const override { return Data().BonusLevel(); }
    int TotalPlayedCount() const override { return Data().TotalPlayedCount(); }
    int TotalCoinCountInHistory() const override { return Data().TotalCoinCountInHistory(); }
    int TotalDiamondCountInHistory() const override { return Data().TotalDiamondCountInHistory(); }

private:
    // Dereferences without a check, so a reader must exist only while a system is registered;
    // FromGameDataSystem tests that before it hands the object out.
    static const GameDataSystem& Data() { return *GameDataSystem::Get(); }
};

}  // namespace

const IReportProgress* ReportProgress::FromGameDataSystem() {
    // The object holds no state, so one shared instance serves every caller and nobody has to free
    // it.
    static const GameDataProgress progress;
    return GameDataSystem::Get() != nullptr ? &progress : nullptr;
}

}  // namespace game
