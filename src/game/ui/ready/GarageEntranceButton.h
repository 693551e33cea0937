/*
 * Declares the garage entrance button, which combines references to its widgets with the state of
 * one advertised car. The accessors only read; the state changes through OnOpen, OnClose and the
 * icon's load callback.
 */
#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "game/ui/StaticUIElement.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class UIGrayHandler;

// The ready screen's way into the garage: locked below the garage's entry level, otherwise open, and either way
// advertising the next car the player has not unlocked.
class GarageEntranceButton final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<GarageEntranceButton>& f);

    platform::Button* Button() const { return button; }
    bool CanNotEnter() const { return canNotEnter; }
    // Stays 0 until a car is first shown, and keeps the last id when the car info is hidden.
    int CurrentShowCarId() const { return currentShowCarId; }
    platform::Text* TitleText() const { return titleText; }
    platform::Text* PriceText() const { return priceText; }
    platform::GameObject* RotateLightGameObject() const { return rotateLightGameObject; }
    platform::GameObject* NextUnlockCarInfoRootGameObject() const { return nextUnlockCarInfoRootGameObject; }

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;

private:
    // Finds the car to advertise and passes it to ShowCar, or hides the car info.
    void RefreshNextLockedCar();
    void ShowCar(int carId);
    void UnloadIcon();
    void OnClicked();

    platform::ObjectRef<platform::Text> titleText;
    platform::ObjectRef<platform::GameObject> priceRootGameObject;
    platform::ObjectRef<platform::Text> priceText;
    platform::ObjectRef<platform::Image> carIconImage;
    // Put on the icon when the shown car is affordable and the entrance is open.
    std::shared_ptr<platform::Material> flowLightMaterial;
    platform::ObjectRef<platform::GameObject> nextUnlockCarInfoRootGameObject;
    platform::ObjectRef<platform::Button> button;
    platform::ObjectRef<platform::GameObject> rotateLightGameObject;
    UIGrayHandler* uiGrayHandler = nullptr;
    platform::ObjectRef<platform::Image> lockerImage;

    int currentShowCarId = 0;
    std::shared_ptr<platform::Sprite> loadedCarIconSprite;
    // Id of the pending icon request, or -1 when there is none.
    int loadingCarIconSpriteId = -1;
    // Set by OnOpen from the player's level.
    bool canNotEnter = false;
};

}  // namespace game
