#pragma once

#include "platform/framework/UIComponent.h"

namespace game {

// The first scene's UI component: forms are made by the game's form helper, and an open's success is told at
// once, inside the load completion (or inside the open call for a reused form), so the form system sees a
// form open before anything else runs; a failure stays queued to the next framework update.
class CustomUIComponent final : public platform::UIComponent {
public:
    CustomUIComponent();

protected:
    void AnnounceOpenSuccess(const OpenUIFormSuccess& e) override;
};

}  // namespace game
