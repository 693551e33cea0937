#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Object.h"
#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/routines/Routine.h"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

class CarEntity;
class RankEntry;

// The result of a finale: the player's place, the four finishers with the diamonds of their places, one button
// that multiplies the player's diamonds through a rewarded ad, and the "{0} IS ENOUGH" way out. The diamonds fly
// to the counters and are credited there; only then is the opener told. Its opener closes it.
class FinaleRaceEvaluationForm final : public GameUIFormLogicWithId<FinaleRaceEvaluationForm> {
public:
    static constexpr std::size_t RankEntryCount = 4;

    class OpenParameter {
    public:
        using OnComplete = std::function<void(bool adWatched, int finalDiamondRewardCount)>;
        std::vector<CarEntity*> carsInRank;  // finishing order, at most four
        OnComplete onComplete;
    };

    static void Describe(platform::FieldSet<FinaleRaceEvaluationForm>& f);

    // Throws when the four rows are not set.
    void OnInit(void* userData) override;
    // Throws when a computer car has no name.
    void OnOpen(const std::any& userData) override;

    platform::Text* PlaceText() const { return placeText; }
    platform::Text* PlaceSuffixText() const { return placeSuffixText; }
    const std::vector<RankEntry*>& RankEntries() const { return rankEntries; }
    platform::Button* AdButton() const { return adButton; }
    platform::Text* AdButtonDiamondCountText() const { return adButtonDiamondCountText; }
    platform::Text* EnoughText() const { return enoughText; }
    int PlayerDiamondRewardCount() const { return playerDiamondRewardCount; }
    bool IsPlayerWin() const { return isPlayerWin; }

private:
    void OnAdButtonClicked();
    void OnRewardAdResult(bool rewarded);
    void OnEnoughTextClicked();
    void DisableChoices();
    void Pay(int diamonds, platform::Vector3 from, bool adWatched);
    platform::Routine ShowRoutine();

    platform::ObjectRef<platform::RectTransform> placeInfoRootTransform;
    platform::ObjectRef<platform::Text> placeText;
    platform::ObjectRef<platform::Text> placeSuffixText;
    std::vector<RankEntry*> rankEntries;
    platform::ObjectRef<platform::Button> adButton;
    platform::ObjectRef<platform::Text> adButtonDiamondCountText;
    platform::ObjectRef<platform::Text> enoughText;
    std::optional<OpenParameter> openParameter;
    int playerDiamondRewardCount = 0;
    bool isPlayerWin = false;
};

}  // namespace game
