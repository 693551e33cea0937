#pragma once

#include <functional>
#include <memory>

#include "game/ui/GameUIFormLogic.h"
#include "game/ui/widgets/BurstItemAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

namespace platform {
class GameEventArgs;
}

namespace game {

// The coin and diamond counters with the settings button, and the one place a reward is paid: a burst of icons
// flies from where the reward was won to the counters, and the reward is credited when they land.
class CoinForm final : public GameUIFormLogicWithId<CoinForm> {
public:
    static void Describe(platform::FieldSet<CoinForm>& f);

    // Flies the coins and the diamonds from `burstPoint` (a world position) to their counters, credits each when
    // its icons have landed, then calls `onComplete` (may be null). Nothing to pay completes at once. The form
    // must be open.
    void BurstCoinAndDiamondAnimation(int coinCount, int diamondCount, platform::Vector3 burstPoint,
                                      std::function<void()> onComplete);

    platform::Text* CoinCountText() const { return coinCountText; }
    platform::Text* DiamondCountText() const { return diamondCountText; }
    platform::Button* SettingButton() const { return settingButton; }
    BurstItemAnimator* CoinAnimator() const { return burstCoinAnimator.get(); }
    BurstItemAnimator* DiamondAnimator() const { return burstDiamondAnimator.get(); }

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnDestroy() override;

    void OnCoinCountChanged(void* sender, const platform::GameEventArgs& e);
    void OnDiamondCountChanged(void* sender, const platform::GameEventArgs& e);

private:
    void PunchCounter(platform::Text* text, int count);

    platform::ObjectRef<platform::Text> coinCountText;
    platform::ObjectRef<platform::Text> diamondCountText;
    platform::ObjectRef<platform::Button> settingButton;
    float scaleDownWhenCoinCountChanged = 0.5f;
    float scaleDurationWhenCoinCountChanged = 0.4f;
    platform::ObjectRef<platform::GameObject> burstCoinTemplate;
    platform::ObjectRef<platform::GameObject> burstDiamondTemplate;
    platform::ObjectRef<platform::Transform> burstCoinEndPoint;
    platform::ObjectRef<platform::Transform> burstDiamondEndPoint;
    int burstCoinCount = 10;
    float burstCoinAnimTime = 0.7f;
    float burstCoinSpawnInterval = 0.05f;
    float burstCoinStartSpawnRange = 1.0f;
    float burstCoinStartControlPointRange = 2.0f;
    float burstCoinEndRange = 1.0f;
    float burstCoinEndControlPointRange = 2.0f;
    std::unique_ptr<BurstItemAnimator> burstCoinAnimator;
    std::unique_ptr<BurstItemAnimator> burstDiamondAnimator;
};

}  // namespace game
