#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "game/ui/StaticUIElement.h"
#include "platform/framework/EventComponent.h"

namespace platform {
class Button;
class Image;
class Material;
}  // namespace platform

namespace game {

// A page tab of the garage (Cars or Wheels): active or not, and, while not active, a moving light when something
// of its kind can be bought.
class PageTab final : public StaticUIElement {
public:
    enum class PageType { Cars = 0, Parts = 1, Wheels = 2 };

    static void Describe(platform::FieldSet<PageTab>& f);

    PageType Type() const { return type; }
    platform::Button* Button() const { return button; }
    bool IsTabActive() const { return isTabActive; }
    bool IsFlowLightSubscribed() const { return flowLightSubscribed; }

    void OnOpen(const std::any& userData) override;
    void OnClose() override;

    void SetAsSelected(bool isSelected);
    bool CheckHaveAnyItemCanPurchase() const;

private:
    void OnDiamondCountChanged(void* sender, const platform::GameEventArgs& e);
    void SubscribeFlowLight(bool subscribe);

    PageType type = PageType::Cars;
    platform::ObjectRef<platform::Image> activeBgImage;
    platform::ObjectRef<platform::Image> inActiveBgImage;
    std::shared_ptr<platform::Material> flowLightMaterial;
    platform::ObjectRef<platform::Button> button;
    bool isTabActive = false;
    bool flowLightSubscribed = false;
};

}  // namespace game
