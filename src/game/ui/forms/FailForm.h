/*
 * Declares the lost-race form and the callbacks its opener hands over through the std::any of
 * OnOpen.
 */
#pragma once

#include <functional>
#include <optional>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/routines/Routine.h"
#include "platform/ui/Button.h"

namespace game {

// A lost race: retry or go to the garage, revealed one after another.
class FailForm final : public GameUIFormLogicWithId<FailForm> {
public:
    class OpenParameter {
    public:
        // Either callback may be left empty; the click is then ignored.
        std::function<void()> retryClicked;
        std::function<void()> backToGarageClicked;
    };

    static void Describe(platform::FieldSet<FailForm>& f);

    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

private:
    platform::Routine RevealCoroutine();

    platform::ObjectRef<platform::Transform> titleTransform;
    platform::ObjectRef<platform::Button> retryButton;
    platform::ObjectRef<platform::Button> garageButton;
    // Empty until an opening brings an OpenParameter. It holds a copy, as clicks come long after
    // OnOpen has returned.
    std::optional<OpenParameter> openParameter;
};

}  // namespace game
