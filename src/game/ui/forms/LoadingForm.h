#pragma once

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The loading screen with its percentage.
class LoadingForm final : public GameUIFormLogicWithId<LoadingForm> {
public:
    static void Describe(platform::FieldSet<LoadingForm>& f);

    void OnOpen(const std::any& userData) override;
    // Shows p (clamped to 0..100) at once, or counting up from the shown value over `duration` seconds.
    void UpdateProgress(int p, float duration);
    int CurrentProgress() const { return currentProgress; }

private:
    void Show(int p);

    platform::ObjectRef<platform::Text> progressText;
    int currentProgress = 0;
};

}  // namespace game
