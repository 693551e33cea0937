#pragma once

#include <memory>
#include <string>

#include "game/ui/GameUIFormLogic.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace platform {
class Button;
class Transform;
}  // namespace platform

namespace game {

// The overlay that walks the player through taps: a mask over the screen, one control of another form lifted
// above it where it stands on screen, a hand with a short text pointing at it; for a button it waits for the tap
// (which also does what the button does) and puts the control back.
class GuideForm final : public GameUIFormLogicWithId<GuideForm> {
public:
    // Where a control stood before it was lifted, to put it back.
    class RectTransformMoveToGuideFormInfo {
    public:
        explicit RectTransformMoveToGuideFormInfo(platform::RectTransform* rectTransform);
        // Back under its parent with its scale, anchors and anchored position, at local z 0.
        void ResetRectTransform();

        platform::RectTransform* Target() const { return rectTransform; }

    private:
        platform::ObjectRef<platform::RectTransform> rectTransform;
        platform::ObjectRef<platform::Transform> originParent;
        platform::Vector3 originScale;
        platform::Vector2 originAnchorPosition;
        platform::Vector2 originAnchorMin;
        platform::Vector2 originAnchorMax;
    };

    // A step of a guide.
    class GuideStepBase {
    public:
        virtual ~GuideStepBase() = default;
        virtual void OnEnter() {}
        virtual void OnExit() {}
        virtual void OnUpdate(float /*elapseSeconds*/) {}
        virtual bool IsComplete(GuideStepBase*& nextStep) = 0;
    };

    static void Describe(platform::FieldSet<GuideForm>& f);

    void OnOpen(const std::any& userData) override;

    // Lifts any control and points the upper hand at it; does not wait. Nothing without a target.
    void ShowClickGuideAtTop(platform::RectTransform* target, platform::Vector2 handOffset,
                             const std::string& guideText);
    // Hides the mask and both hands and puts back the control ShowClickGuideAtTop lifted.
    void StopShowClickGuide();
    // Lift a button, point the upper (or lower) hand at it and complete once the player has tapped it; at once
    // without a button. The mask and the hand stay shown.
    platform::Task<> ShowClickButtonGuideAtTopAsync(platform::Button* targetButton, platform::Vector2 handOffset,
                                                    std::string guideText);
    platform::Task<> ShowClickButtonGuideAtBottomAsync(platform::Button* targetButton, platform::Vector2 handOffset,
                                                       std::string guideText);
    // The shared lift-point-wait-restore step of the two.
    platform::Task<> ClickButtonGuideAsync(platform::Button* targetButton, platform::Vector2 handOffset,
                                           platform::RectTransform* handTransform);

    platform::Image* MaskBgImage() const { return maskBgImage; }
    platform::RectTransform* HandContainer() const { return handContainer; }
    platform::RectTransform* UpsideHandRoot() const { return upsideHandRoot; }
    platform::RectTransform* DownsideHandRoot() const { return downsideHandRoot; }
    platform::Text* UpsideHandText() const { return upsideHandText; }
    platform::Text* DownsideHandText() const { return downsideHandText; }
    // The control lifted above the mask now (by either way of lifting), or null.
    platform::RectTransform* LiftedControl() const { return liftedControl; }

private:
    // Steps 1 to 4 of a lift: the record of where it stood, the control at its screen place in the container and
    // the hand beside it.
    std::unique_ptr<RectTransformMoveToGuideFormInfo> Lift(platform::RectTransform* target,
                                                           platform::RectTransform* hand, platform::Vector2 offset);
    void ShowHand(platform::RectTransform* shown, platform::Text* text, const std::string& guideText);
    void SetMask(bool on);

    platform::ObjectRef<platform::Image> maskBgImage;
    platform::ObjectRef<platform::RectTransform> handContainer;
    platform::ObjectRef<platform::RectTransform> downsideHandRoot;
    platform::ObjectRef<platform::Text> upsideHandText;
    platform::ObjectRef<platform::Text> downsideHandText;
    platform::ObjectRef<platform::RectTransform> upsideHandRoot;
    std::unique_ptr<RectTransformMoveToGuideFormInfo> currentMoveTransformInfo;
    platform::ObjectRef<platform::RectTransform> liftedControl;
};

}  // namespace game
