#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "game/data/tables/CarTable.h"
#include "game/ui/GameUIFormLogic.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class CarPropertyBar;

// The try-car offer: before a race, try a better car for that race; after it, get that car. Shows the car's icon
// and its speed and boost against the player's own car, and reports which button closed it.
class TryCarForm final : public GameUIFormLogicWithId<TryCarForm> {
public:
    class OpenParameter {
    public:
        using ONWindowClose = std::function<void(bool confirmButtonClicked)>;
        virtual ~OpenParameter() = default;
        const Table::CarTable::Value* carValue = nullptr;
        ONWindowClose onclose;
    };
    class AskTryParameter final : public OpenParameter {};
    class AskPurchaseParameter final : public OpenParameter {};

    static void Describe(platform::FieldSet<TryCarForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    platform::Button* CloseButton() const { return closeButton; }
    platform::Button* TryButton() const { return tryButton; }
    platform::Button* GetButton() const { return getButton; }
    platform::Text* TitleText() const { return titleText; }
    const std::vector<CarPropertyBar*>& PropertyBars() const { return propertyBars; }
    // The parameter of the current opening, or null.
    const OpenParameter* CurrentParameter() const { return openParameter.get(); }

private:
    void CloseWith(bool confirmed);
    void ReleaseSprite();

    platform::ObjectRef<platform::RectTransform> windowRoot;
    platform::ObjectRef<platform::Button> closeButton;
    platform::ObjectRef<platform::Text> titleText;
    platform::ObjectRef<platform::Image> carIconImage;
    std::vector<CarPropertyBar*> propertyBars;
    platform::ObjectRef<platform::Button> tryButton;
    platform::ObjectRef<platform::Button> getButton;
    std::shared_ptr<OpenParameter> openParameter;
    std::shared_ptr<platform::Sprite> loadedCarSprite;
    int loadingId = -1;
};

}  // namespace game
