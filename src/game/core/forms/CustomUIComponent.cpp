/*
 * Installs the game's form helper on construction and passes each open's success straight to the
 * callback.
 */
#include "game/core/forms/CustomUIComponent.h"

#include <memory>

#include "game/core/forms/CustomUIFormHelper.h"

namespace game {

CustomUIComponent::CustomUIComponent() {
    SetUIFormHelper(std::make_unique<CustomUIFormHelper>());
}

void CustomUIComponent::AnnounceOpenSuccess(const OpenUIFormSuccess& e) {
    // With no callback set, the success is dropped here.
    if (onOpenUIFormSuccess) onOpenUIFormSuccess(e);
}

}  // namespace game
