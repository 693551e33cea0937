#pragma once

#include <vector>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace game {

// The rating window: satisfied players are sent to the store page. Offered once in the life of the save.
class AppScoreForm final : public GameUIFormLogicWithId<AppScoreForm> {
public:
    static void Describe(platform::FieldSet<AppScoreForm>& f);

    // Throws GameLogicException "评价窗口的星星数量不正确： <n>" unless there are exactly five stars.
    void OnInit(void* userData) override;
    void OnOpen(const std::any& userData) override;

    int CurrentActiveStarCount() const { return currentActiveStarCount; }
    const std::vector<platform::ObjectRef<platform::Image>>& StarImages() const { return starImages; }
    platform::Text* SubmitText() const { return submitText; }
    platform::Text* CancelText() const { return cancelText; }

    // The store address a submit opens on this platform (empty inside the editor).
    static std::string StorePageUrl();

private:
    void ActivateStars(int n);
    void Submit();

    platform::ObjectRef<platform::Transform> windowRoot;
    std::vector<platform::ObjectRef<platform::Image>> starImages;
    platform::ObjectRef<platform::Text> submitText;
    platform::ObjectRef<platform::Text> cancelText;
    platform::Color deActiveStarColor = platform::Color::white();
    platform::Color activeStarColor = platform::Color::white();
    int currentActiveStarCount = 0;
};

}  // namespace game
