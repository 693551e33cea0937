#pragma once

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/graphics/Image.h"

namespace game {

// The topmost form, open for the whole run: a full-screen black mask that fades between scenes, and a
// full-screen block that swallows every tap.
class BlackForm final : public GameUIFormLogicWithId<BlackForm> {
public:
    static void Describe(platform::FieldSet<BlackForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

    // Fades to opaque black from the current colour (at once for a duration of 0 or less).
    void ShowBlackMask(float duration);
    // Fades to transparent and then disables the image (at once, keeping the colour, for 0 or less).
    void HideBlackMask(float duration);
    void EnableBlock(bool isEnable);

    platform::Image* BlackImage() const { return blackImage; }
    platform::GameObject* BlockGameObject() const { return blockGameObject; }

private:
    platform::ObjectRef<platform::Image> blackImage;
    platform::ObjectRef<platform::GameObject> blockGameObject;
};

}  // namespace game
