#include "game/ui/forms/TryCarForm.h"

#include "platform/assets/FieldDescription.h"

#include "game/core/utility/ResourceUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/ui/garage/CarPropertyBar.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace game {

void TryCarForm::OnInit(void* userData) {
    GameUIFormLogic::OnInit(userData);
    if (closeButton) closeButton->OnClick().AddListener([this] { CloseWith(false); });
    if (tryButton) tryButton->OnClick().AddListener([this] { CloseWith(true); });
    if (getButton) getButton->OnClick().AddListener([this] { CloseWith(true); });
}

void TryCarForm::CloseWith(bool confirmed) {
    // Closed first: the caller may open the next form from the callback.
    auto parameter = openParameter;
    CloseSelf();
    if (parameter && parameter->onclose) parameter->onclose(confirmed);
}

void TryCarForm::OnOpen(const std::any& userData) {
    GameUIFormLogic::OnOpen(userData);
    std::shared_ptr<OpenParameter> parameter;
    if (const auto* p = std::any_cast<std::shared_ptr<OpenParameter>>(&userData)) parameter = *p;
    if (!parameter) return;
    openParameter = parameter;
    if (windowRoot) {
        platform::Tweens::Kill(windowRoot->transform());
        windowRoot->transform()->SetLocalScale(platform::Vector3::zero());
        platform::Tweens::Scale(windowRoot->transform(), 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
    }
    const bool askTry = dynamic_cast<const AskTryParameter*>(parameter.get()) != nullptr;
    const bool askPurchase = dynamic_cast<const AskPurchaseParameter*>(parameter.get()) != nullptr;
    if (askTry || askPurchase) {
        if (titleText) titleText->SetText(askTry ? "TRY NEW CAR!" : "UNLOCK THIS CAR!");
        if (tryButton) tryButton->gameObject()->SetActive(askTry);
        if (getButton) getButton->gameObject()->SetActive(askPurchase);
    }
    const Table::CarTable::Value* car = parameter->carValue;
    if (carIconImage) {
        platform::Tweens::Kill(carIconImage);
        carIconImage->SetAlpha(0.0f);
    }
    ReleaseSprite();
    if (car)
        loadingId = ResourceUtility::LoadSprite("Car/" + car->Icon, [this](std::shared_ptr<platform::Sprite> sprite) {
            loadedCarSprite = std::move(sprite);
            loadingId = -1;
            if (!carIconImage) return;
            carIconImage->SetSprite(loadedCarSprite);
            platform::Image* image = carIconImage;
            platform::Tweens::To([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, 1.0f,
                                 0.4f)
                .SetTarget(image);
        });
    if (propertyBars.empty() || !car) return;
    const auto& oldCar = Table::CarTable::GetValueOrThrErr(GameDataSystem::Get()->CurrentCarId());
    for (CarPropertyBar* bar : propertyBars)
        if (bar) bar->ComparisonShow(oldCar, *car);
}

void TryCarForm::ReleaseSprite() {
    if (loadedCarSprite) {
        if (carIconImage && carIconImage->GetSprite() == loadedCarSprite) carIconImage->SetSprite(nullptr);
        ResourceUtility::UnLoadAsset(loadedCarSprite);
        loadedCarSprite.reset();
    }
    if (loadingId >= 0) {
        ResourceUtility::TryStopLoadingResource(loadingId);
        loadingId = -1;
    }
}

void TryCarForm::OnClose(bool isShutdown, void* userData) {
    GameUIFormLogic::OnClose(isShutdown, userData);
    ReleaseSprite();
}

void TryCarForm::Describe(platform::FieldSet<TryCarForm>& f) {
    f.Base<GameUIFormLogic>()
        .Field("windowRoot", &TryCarForm::windowRoot)
        .Field("closeButton", &TryCarForm::closeButton)
        .Field("titleText", &TryCarForm::titleText)
        .Field("carIconImage", &TryCarForm::carIconImage)
        .Field("propertyBars", &TryCarForm::propertyBars)
        .Field("tryButton", &TryCarForm::tryButton)
        .Field("getButton", &TryCarForm::getButton);
}

}  // namespace game
