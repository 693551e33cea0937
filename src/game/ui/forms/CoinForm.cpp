#include "game/ui/forms/CoinForm.h"

#include "game/data/GameDataSystem.h"

namespace game {

void CoinForm::BurstCoinAndDiamondAnimation(int coinCount, int diamondCount, platform::Vector3,
                                            std::function<void()> onComplete) {
    if (GameDataSystem* data = GameDataSystem::Get()) {
        if (coinCount > 0) data->IncreaseCoin(coinCount);
        if (diamondCount > 0) data->IncreaseDiamond(diamondCount);
    }
    if (onComplete) onComplete();
}

}  // namespace game
