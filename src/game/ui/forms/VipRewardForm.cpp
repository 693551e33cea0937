#include "game/ui/forms/VipRewardForm.h"

#include "platform/assets/FieldDescription.h"

#include <string>

#include "game/core/IRaceState.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/ResourceUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/settings/VipRewardSetting.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace game {

namespace {

int CoinReward() {
    const auto* s = Utility::SettingUtility::VipRewardSetting();
    return s ? s->CoinRewardCountEachDay() : 0;
}

int DiamondReward() {
    const auto* s = Utility::SettingUtility::VipRewardSetting();
    return s ? s->DiamondRewardCountEachDay() : 0;
}

}  // namespace

void VipRewardForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (collectButton) collectButton->OnClick().AddListener([this] { OnCollectClicked(); });
}

void VipRewardForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    // A reused instance must not keep the dead button of its last collect.
    if (collectButton) collectButton->SetInteractable(true);
    if (windowRoot) {
        windowRoot->transform()->SetLocalScale(platform::Vector3::zero());
        platform::Tweens::Scale(windowRoot->transform(), 1.0f, 0.4f).SetEase(platform::Ease::OutBack);
    }
    if (diamondRewardCountText) diamondRewardCountText->SetText("+" + std::to_string(DiamondReward()));
    if (coinRewardCountText) coinRewardCountText->SetText("+" + std::to_string(CoinReward()));

    int rewardCarId = -1;
    if (GameDataSystem* data = GameDataSystem::Get())
        for (const auto& row : Table::VipCarRewardTable::valueList)
            if (!data->IsCarUnlocked(row->RewardCarId)) {
                rewardCarId = row->RewardCarId;
                break;
            }

    if (rewardCarId < 0) {
        currentCarValue = nullptr;
        if (carPanelRootTransform) carPanelRootTransform->gameObject()->SetActive(false);
        if (windowRoot) windowRoot->SetSizeDelta(windowSizeWithoutCarPanel);
        return;
    }
    if (carPanelRootTransform) carPanelRootTransform->gameObject()->SetActive(true);
    if (windowRoot) windowRoot->SetSizeDelta(windowFullSize);
    if (carImage) {
        platform::Tweens::Kill(carImage);
        carImage->SetAlpha(0.0f);
    }
    currentCarValue = &Table::CarTable::GetValueOrThrErr(rewardCarId);
    ReleaseSprite();
    loadingSpriteId =
        ResourceUtility::LoadSprite("Car/" + currentCarValue->Icon, [this](std::shared_ptr<platform::Sprite> sprite) {
            loadingSpriteId = -1;
            loadedCarSprite = std::move(sprite);
            if (!carImage) return;
            carImage->SetSprite(loadedCarSprite);
            platform::Image* image = carImage;
            platform::Tweens::To([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, 1.0f,
                                 0.3f)
                .SetTarget(image);
        });
}

void VipRewardForm::OnCollectClicked() {
    if (collectButton) collectButton->SetInteractable(false);
    const platform::Vector3 burstPoint = collectButton ? collectButton->transform()->Position() : platform::Vector3();
    if (auto* coins = UIUtility::GetForm<CoinForm>(CoinForm::UniqueId())) {
        coins->BurstCoinAndDiamondAnimation(CoinReward(), DiamondReward(), burstPoint, [this] { OnCollected(); });
        return;
    }
    // Without the counters the reward is still paid, so the player is never left behind a dead button.
    platform::Debug::LogWarning("VipRewardForm: CoinForm is not open; the daily reward is credited directly");
    if (GameDataSystem* data = GameDataSystem::Get()) {
        data->IncreaseCoin(CoinReward());
        data->IncreaseDiamond(DiamondReward());
    }
    OnCollected();
}

void VipRewardForm::OnCollected() {
    GameDataSystem* data = GameDataSystem::Get();
    if (data) {
        const double sinceLast = data->VipRewardCollectCount() == 0
                                     ? 0.0
                                     : Utility::CommonUtility::NowUnixTime() - data->LastVipRewardCollectUnixTime();
        if (ReportEventSystem* report = ReportEventSystem::Get())
            report->ReportGetVipDailyReward(sinceLast, data->VipRewardCollectCount() + 1,
                                            currentCarValue ? currentCarValue->Id : -1);
        data->OnVipRewardCollected();
        if (currentCarValue) {
            data->UnlockCar(currentCarValue->Id, true);
            data->SetCurrentCarId(currentCarValue->Id);
            if (const IRaceState* race = IRaceState::Current()) race->ChangePlayerCar(currentCarValue->Id);
        }
    }
    CloseSelf();
}

void VipRewardForm::ReleaseSprite() {
    if (loadingSpriteId >= 0) {
        ResourceUtility::TryStopLoadingResource(loadingSpriteId);
        loadingSpriteId = -1;
    }
    if (loadedCarSprite) {
        if (carImage && carImage->GetSprite() == loadedCarSprite) carImage->SetSprite(nullptr);
        ResourceUtility::UnLoadAsset(loadedCarSprite);
        loadedCarSprite.reset();
    }
}

void VipRewardForm::OnClose(bool isShutdown, void* userData) {
    GameUIFormLogic::OnClose(isShutdown, userData);
    ReleaseSprite();
}

}  // namespace game

namespace game {

void VipRewardForm::Describe(platform::FieldSet<VipRewardForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("windowRoot", &VipRewardForm::windowRoot)
        .Field("diamondRewardCountText", &VipRewardForm::diamondRewardCountText)
        .Field("coinRewardCountText", &VipRewardForm::coinRewardCountText)
        .Field("carPanelRootTransform", &VipRewardForm::carPanelRootTransform)
        .Field("windowFullSize", &VipRewardForm::windowFullSize)
        .Field("windowSizeWithoutCarPanel", &VipRewardForm::windowSizeWithoutCarPanel)
        .Field("carImage", &VipRewardForm::carImage)
        .Field("collectButton", &VipRewardForm::collectButton);
}

}  // namespace game
