#pragma once

#include <functional>
#include <memory>

#include "game/data/tables/CarTable.h"
#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The daily reward: coins, diamonds and the next reward car the player does not own yet.
class VipRewardForm final : public GameUIFormLogicWithId<VipRewardForm> {
public:
    static void Describe(platform::FieldSet<VipRewardForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    platform::Button* CollectButton() const { return collectButton; }
    const Table::CarTable::Value* CurrentCarValue() const { return currentCarValue; }
    platform::Text* DiamondRewardCountText() const { return diamondRewardCountText; }
    platform::Text* CoinRewardCountText() const { return coinRewardCountText; }
    platform::Image* CarImage() const { return carImage; }

private:
    void OnCollectClicked();
    void OnCollected();
    void ReleaseSprite();

    platform::ObjectRef<platform::RectTransform> windowRoot;
    platform::ObjectRef<platform::Text> diamondRewardCountText;
    platform::ObjectRef<platform::Text> coinRewardCountText;
    platform::ObjectRef<platform::Transform> carPanelRootTransform;
    platform::Vector2 windowFullSize{800, 1000};
    platform::Vector2 windowSizeWithoutCarPanel{800, 600};
    platform::ObjectRef<platform::Image> carImage;
    platform::ObjectRef<platform::Button> collectButton;
    const Table::CarTable::Value* currentCarValue = nullptr;
    std::shared_ptr<platform::Sprite> loadedCarSprite;
    int loadingSpriteId = -1;
};

}  // namespace game
