/*
 * Decides on opening whether the garage entrance is hidden, locked or open, then picks the next
 * car to advertise and loads its icon. OnOpen settles canNotEnter before the car is chosen,
 * because ShowCar reads it for the rotating light and the icon's flow light, and OnClicked reads
 * it to refuse entry. The icon arrives through a callback: until then loadingCarIconSpriteId
 * identifies the request, afterwards loadedCarIconSprite holds the result, and UnloadIcon clears
 * both.
 */
#include "game/ui/ready/GarageEntranceButton.h"

#include "platform/assets/FieldDescription.h"

#include <stdexcept>
#include <string>

#include "game/core/Framework.h"
#include "game/core/procedures/CustomProcedureComponent.h"
#include "game/core/procedures/ProcedureRace.h"
#include "game/core/utility/ResourceUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/CarTable.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/ui/rendering/UIFlowLightMaterialUpdateSystem.h"
#include "game/ui/widgets/UIGrayHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace game {

namespace {

void SetActive(platform::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

// The listener is added here and not in OnOpen, so opening the element again does not add a second
// one.
void GarageEntranceButton::OnInit(void* userData) {
    StaticUIElement::OnInit(userData);
    if (button) button->OnClick().AddListener([this] { OnClicked(); });
}

void GarageEntranceButton::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    const int level = GameDataSystem::Get()->Level();
    const Setting::GameSetting* setting = Utility::SettingUtility::GameSetting();
    // Two thresholds give three states. With a show level of 3 and an entry level of 5, level 2
    // hides the button, levels 3 and 4 show it grey with "LEVEL 5 UNLOCK", and level 5 opens it.
    if (level < setting->GarageEntranceButtonLevelShowInLevel()) {
        gameObject()->SetActive(false);
    } else {
        gameObject()->SetActive(true);
        if (level < setting->GarageAllowedEnterLevel()) {
            canNotEnter = true;
            if (uiGrayHandler) uiGrayHandler->SetGray(true);
            if (lockerImage) lockerImage->gameObject()->SetActive(true);
            SetActive(rotateLightGameObject, false);
            if (titleText)
                titleText->SetText("LEVEL " + std::to_string(setting->GarageAllowedEnterLevel()) + " UNLOCK");
            SetActive(priceRootGameObject, false);
        } else {
            canNotEnter = false;
            SetActive(rotateLightGameObject, true);
            if (lockerImage) lockerImage->gameObject()->SetActive(false);
            if (uiGrayHandler) uiGrayHandler->SetGray(false);
            if (titleText) titleText->SetText("NEW CAR UNLOCK");
            SetActive(priceRootGameObject, true);
        }
    }
    RefreshNextLockedCar();
}

void GarageEntranceButton::RefreshNextLockedCar() {
    const GameDataSystem* data = GameDataSystem::Get();
    const auto& rows = Table::CarTable::valueList;
    // With as many cars unlocked as the table has rows there is nothing left to advertise, so the
    // search is skipped.
    if (data->UnlockedCarCount() >= static_cast<int>(rows.size())) {
        SetActive(nextUnlockCarInfoRootGameObject, false);
        return;
    }
    SetActive(nextUnlockCarInfoRootGameObject, true);
    const int currentCarId = data->CurrentCarId();
    // The row count serves as "not found", since no valid index can equal it.
    std::size_t current = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->Id == currentCarId) current = i;
    if (current == rows.size()) throw std::runtime_error("CarTable中,无法找到车辆" + std::to_string(currentCarId));
    // From the row after the current car, round the table back to it.
    for (std::size_t step = 1; step < rows.size(); ++step) {
        // The modulo wraps past the last row. With 5 rows and the current car at index 3, steps 1
        // to 4 visit 4, 0, 1 and 2; the current car's own row is not visited.
        const auto& row = rows[(current + step) % rows.size()];
        if (data->IsCarUnlocked(row->Id)) continue;
        ShowCar(row->Id);
        return;
    }
    SetActive(nextUnlockCarInfoRootGameObject, false);
}

void GarageEntranceButton::ShowCar(int carId) {
    currentShowCarId = carId;
    const auto& row = Table::CarTable::GetValueOrThrErr(carId);
    // Must run before the new request, while loadingCarIconSpriteId still names the old one; the
    // assignment below overwrites it.
    UnloadIcon();
    if (carIconImage) {
        // A fade still running from the previous car would go on raising the alpha that the next
        // line sets to 0.
        platform::Tweens::Kill(carIconImage);
        carIconImage->SetColor(platform::Color(1, 1, 1, 0));
    }
    loadingCarIconSpriteId =
        ResourceUtility::LoadSprite("Car/" + row.Icon, [this](std::shared_ptr<platform::Sprite> sprite) {
            // The request is finished, so UnloadIcon must no longer try to stop it.
            loadingCarIconSpriteId = -1;
            // Kept even when there is no image to show it, so that UnloadIcon can still release
            // it.
            loadedCarIconSprite = std::move(sprite);
            if (!carIconImage) return;
            carIconImage->SetSprite(loadedCarIconSprite);
            platform::Image* image = carIconImage;
            // Fades from the alpha of 0 set above to 1 in half a second. The image is set as the
            // tween's target because Kill is given the image, too.
            platform::Tweens::To([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, 1.0f,
                                 0.5f)
                .SetTarget(image);
        });
    if (priceText) priceText->SetText(std::to_string(row.UnlockPrice));
    // The locked entrance keeps its locked look: no rotating light behind a door that does not open.
    SetActive(rotateLightGameObject, !canNotEnter);
    auto* flowLight = UIFlowLightMaterialUpdateSystem::Get();
    if (!flowLight || !carIconImage) return;
    // The flow light marks a car the player can buy now: at a price of 500, 500 diamonds subscribe
    // the icon and 499 unsubscribe it. Unsubscribing also covers an icon subscribed by an earlier
    // call.
    if (GameDataSystem::Get()->DiamondCount() < row.UnlockPrice || canNotEnter) {
        flowLight->UnsubscribeImage(carIconImage);
    } else {
        carIconImage->SetMaterial(flowLightMaterial);
        flowLight->SubscribeImage(carIconImage);
    }
}

void GarageEntranceButton::UnloadIcon() {
    if (loadedCarIconSprite) {
        // Detached before the asset is unloaded, and only if the image still shows this very
        // sprite, so a sprite set by other code stays.
        if (carIconImage && carIconImage->GetSprite() == loadedCarIconSprite) carIconImage->SetSprite(nullptr);
        ResourceUtility::UnLoadAsset(loadedCarIconSprite);
        loadedCarIconSprite.reset();
    }
    // Request ids from 0 up count as pending; -1 means that no load is running.
    if (loadingCarIconSpriteId >= 0) {
        ResourceUtility::TryStopLoadingResource(loadingCarIconSpriteId);
        loadingCarIconSpriteId = -1;
    }
}

void GarageEntranceButton::OnClose() {
    StaticUIElement::OnClose();
    UnloadIcon();
    // Unsubscribing an icon that was not subscribed changes nothing, so no record of ShowCar's
    // choice is needed.
    if (auto* flowLight = UIFlowLightMaterialUpdateSystem::Get(); flowLight && carIconImage)
        flowLight->UnsubscribeImage(carIconImage);
}

void GarageEntranceButton::OnClicked() {
    // The click listener stays attached while the entrance is locked, so this test is what refuses
    // entry.
    if (canNotEnter) return;
    if (ReportEventSystem* report = ReportEventSystem::Get()) report->ReportClickGarageEntranceButton();
    auto* procedures = Framework::ProcedureComponent();
    // The click is already reported by now, even if the current procedure is not a race and no
    // scene change follows.
    if (auto* race = procedures ? dynamic_cast<ProcedureRace*>(procedures->CurrentProcedure()) : nullptr)
        race->GotoGarageSceneAsync().Forget();
}

// Registers the configurable references by name; state that changes at run time, such as
// canNotEnter and the icon's load id, is left out.
void GarageEntranceButton::Describe(platform::FieldSet<GarageEntranceButton>& f) {
    f.Base<StaticUIElement>()
        .Field("titleText", &GarageEntranceButton::titleText)
        .Field("priceRootGameObject", &GarageEntranceButton::priceRootGameObject)
        .Field("priceText", &GarageEntranceButton::priceText)
        .Field("carIconImage", &GarageEntranceButton::carIconImage)
        .Field("flowLightMaterial", &GarageEntranceButton::flowLightMaterial)
        .Field("nextUnlockCarInfoRootGameObject", &GarageEntranceButton::nextUnlockCarInfoRootGameObject)
        .Field("button", &GarageEntranceButton::button)
        .Field("rotateLightGameObject", &GarageEntranceButton::rotateLightGameObject)
        .Field("uiGrayHandler", &GarageEntranceButton::uiGrayHandler)
        .Field("lockerImage", &GarageEntranceButton::lockerImage);
}

}  // namespace game
