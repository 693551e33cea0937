#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "game/ui/StaticUIElement.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

// The lucky wheel of the normal and time-attack result forms: a pointer swings over a row of sectors, each with a
// multiplier, slowly at the left end and fast at the right; a tap stops it and hands on the multiplier under it.
class LuckyWheelButton final : public StaticUIElement {
public:
    static void Describe(platform::FieldSet<LuckyWheelButton>& f);

    platform::RectTransform* RootTransform() const { return rootTransform; }
    bool Interactable() const;
    void SetInteractable(bool value);
    platform::Button* Button() const { return button; }
    platform::Text* CoinCountText() const { return coinCountText; }
    // Where a multiplied reward flies from: the shown number.
    platform::Vector3 CenterPosition() const;

    // Throws "大转盘倍数和关键点数量不一致" when there is not one key point more than there are multipliers.
    void OnInit(void* userData) override;
    // The pointer starts at the left end, swinging right.
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The multiplier of the sector under the pointer (a pointer on a border belongs to the sector on its left).
    int GetMultiplierValue() const;
    void SetBaseCoinCount(int count);
    void BindCallback(std::function<void(int)> callback) { onClick = std::move(callback); }
    void Stop() { isStop = true; }
    // Swinging again from where it stopped.
    void Resume() { isStop = false; }
    bool IsStop() const { return isStop; }

    float LeftToRightAngle() const { return leftToRightAngle; }
    float CurrentRotateAngle() const { return currentRotateAngle; }
    float CurrentRotateSpeed() const { return currentRotateSpeed; }
    const std::vector<float>& KeyPointPercents() const { return keyPointPercents; }
    const std::vector<int>& ScoreMultipliers() const { return scoreMultipliers; }
    // Puts the pointer at `angle` degrees from the left end (tests).
    void SetCurrentRotateAngle(float angle) { currentRotateAngle = angle; }

protected:
    void Awake() override { isStop = false; }

private:
    void OnButtonClicked();

    platform::ObjectRef<platform::RectTransform> rootTransform;
    platform::ObjectRef<platform::RectTransform> pointerTransform;
    std::vector<platform::RectTransform*> keyPointTransforms;
    std::vector<int> scoreMultipliers;
    float minRotateSpeed = 45.0f;
    float maxRotateSpeed = 180.0f;
    platform::ObjectRef<platform::Button> button;
    platform::ObjectRef<platform::Text> coinCountText;

    platform::Vector3 leftMostDirection;
    platform::Vector3 rightMostDirection;
    float leftToRightAngle = 0.0f;
    float currentRotateSpeed = 0.0f;
    float currentRotateAngle = 0.0f;
    bool rotateToRight = true;
    std::vector<float> keyPointPercents;
    int baseCoinCount = 0;
    int currentDisplayCoinCount = 0;
    std::function<void(int)> onClick;
    bool isStop = false;
};

}  // namespace game
