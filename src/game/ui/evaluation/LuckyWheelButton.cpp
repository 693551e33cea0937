/*
 * Swings a pointer back and forth over an arc, shows the base count times the multiplier under it,
 * and on a tap freezes the swing and passes that multiplier to the bound callback. OnInit turns
 * the key points into fractions of the arc; OnUpdate moves the angle, and GetMultiplierValue looks
 * that angle up among the fractions for the text and the tap alike. While the stop flag is set,
 * the update leaves the angle alone.
 */
#include "game/ui/evaluation/LuckyWheelButton.h"

#include <stdexcept>
#include <string>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace game {

using platform::Vector3;

namespace {

// The sweep turns about the axis out of the screen towards the viewer, so left goes through up to right.
const Vector3 kBackAxis{0.0f, 0.0f, -1.0f};

}  // namespace

void LuckyWheelButton::Describe(platform::FieldSet<LuckyWheelButton>& f) {
    f.Base<StaticUIElement>()
        .Field("rootTransform", &LuckyWheelButton::rootTransform)
        .Field("pointerTransform", &LuckyWheelButton::pointerTransform)
        .Field("keyPointTransforms", &LuckyWheelButton::keyPointTransforms)
        .Field("scoreMultipliers", &LuckyWheelButton::scoreMultipliers)
        .Field("minRotateSpeed", &LuckyWheelButton::minRotateSpeed)
        .Field("maxRotateSpeed", &LuckyWheelButton::maxRotateSpeed)
        .Field("button", &LuckyWheelButton::button)
        .Field("coinCountText", &LuckyWheelButton::coinCountText);
}

bool LuckyWheelButton::Interactable() const {
    return button && button->Interactable();
}

void LuckyWheelButton::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

Vector3 LuckyWheelButton::CenterPosition() const {
    return coinCountText ? coinCountText->transform()->Position() : transform()->Position();
}

void LuckyWheelButton::OnInit(void* userData) {
    StaticUIElement::OnInit(userData);
    // The key points are the borders of the sectors, both outer ends included: three multipliers
    // need four points.
    if (keyPointTransforms.size() != scoreMultipliers.size() + 1)
        throw std::runtime_error("大转盘倍数和关键点数量不一致");
    if (button) button->OnClick().AddListener([this] { OnButtonClicked(); });
    // Leaving here keeps the arc at 0 and the fractions empty, so GetMultiplierValue answers 1.
    if (!pointerTransform || keyPointTransforms.empty()) return;

    const Vector3 pivot = pointerTransform->transform()->Position();
    auto directionTo = [&pivot](const platform::RectTransform* point) {
        return point ? (point->transform()->Position() - pivot).Normalized() : Vector3::zero();
    };
    leftMostDirection = directionTo(keyPointTransforms.front());
    rightMostDirection = directionTo(keyPointTransforms.back());
    // Measured through the upward vertical, so a sweep may pass 180 degrees.
    const float leftToUp = Vector3::Angle(leftMostDirection, Vector3::up());
    leftToRightAngle = leftToUp + Vector3::Angle(rightMostDirection, Vector3::up());

    keyPointPercents.assign(keyPointTransforms.size(), 0.0f);
    // The ends are pinned to 0 and 1 rather than measured, so a pointer at the far right still
    // finds the last sector in spite of rounding.
    keyPointPercents.back() = 1.0f;
    for (std::size_t i = 1; i + 1 < keyPointTransforms.size(); ++i) {
        const Vector3 d = directionTo(keyPointTransforms[i]);
        float a = Vector3::SignedAngle(leftMostDirection, d, kBackAxis);
        // SignedAngle goes negative once a point lies more than 180 degrees past the left end, so
        // the angle is then added up through the vertical. With the ends 120 degrees to either
        // side of up, a point 90 degrees right of up measures -150; 120 + 90 gives 210, and 210 /
        // 240 is 0.875.
        if (a < 0.0f) a = leftToUp + Vector3::Angle(d, Vector3::up());
        keyPointPercents[i] = leftToRightAngle > 0.0f ? a / leftToRightAngle : 0.0f;
    }
}

void LuckyWheelButton::OnOpen(const std::any& userData) {
    StaticUIElement::OnOpen(userData);
    currentRotateAngle = 0.0f;
    rotateToRight = true;
    isStop = false;
}

void LuckyWheelButton::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    StaticUIElement::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!gameObject()->ActiveInHierarchy() || isStop) return;
    // The speed goes by where the pointer is, whichever way it swings.
    const float fraction = leftToRightAngle > 0.0f ? currentRotateAngle / leftToRightAngle : 0.0f;
    // With the default speeds and the pointer halfway, this is 45 + 135 * 0.5 = 112.5 degrees a
    // second.
    currentRotateSpeed = minRotateSpeed + (maxRotateSpeed - minRotateSpeed) * platform::Mathf::Clamp01(fraction);
    const float step = currentRotateSpeed * elapseSeconds;
    if (rotateToRight) {
        // MoveTowards stops at its target, so a long frame can't carry the pointer past the end,
        // and the comparison below turns it round there.
        currentRotateAngle = platform::Mathf::MoveTowards(currentRotateAngle, leftToRightAngle, step);
        if (currentRotateAngle >= leftToRightAngle) rotateToRight = false;
    } else {
        currentRotateAngle = platform::Mathf::MoveTowards(currentRotateAngle, 0.0f, step);
        if (currentRotateAngle <= 0.0f) rotateToRight = true;
    }
    // The angle is applied to the left end's direction, and the pointer's local up axis is laid
    // along the result while its forward axis stays put.
    if (pointerTransform)
        pointerTransform->transform()->SetRotation(platform::Quaternion::LookRotation(
            Vector3::forward(), platform::Quaternion::AngleAxis(currentRotateAngle, kBackAxis) * leftMostDirection));

    const int shown = GetMultiplierValue() * baseCoinCount;
    // The text is rewritten when the number changes, not on each frame the pointer spends inside
    // one sector.
    if (shown != currentDisplayCoinCount) {
        currentDisplayCoinCount = shown;
        if (coinCountText) coinCountText->SetText("+" + std::to_string(shown));
    }
}

int LuckyWheelButton::GetMultiplierValue() const {
    if (keyPointPercents.size() < 2) return 1;
    const float fraction = leftToRightAngle > 0.0f ? currentRotateAngle / leftToRightAngle : 0.0f;
    // Takes the first sector whose right border is not below the pointer, so the key points must
    // be listed from left to right. With borders 0, 0.25, 0.75, 1 and multipliers 2, 3, 5, a
    // fraction of 0.25 gives 2 and 0.5 gives 3.
    for (std::size_t i = 0; i < scoreMultipliers.size() && i + 1 < keyPointPercents.size(); ++i)
        if (keyPointPercents[i + 1] >= fraction) return scoreMultipliers[i];
    return 1;
}

void LuckyWheelButton::SetBaseCoinCount(int count) {
    baseCoinCount = count;
    // The pointer starts in the first sector.
    currentDisplayCoinCount = count * (scoreMultipliers.empty() ? 1 : scoreMultipliers.front());
    if (coinCountText) coinCountText->SetText("+" + std::to_string(currentDisplayCoinCount));
}

void LuckyWheelButton::OnButtonClicked() {
    if (isStop) return;
    // Set before the callback runs, so that a Resume made from inside it is not overwritten.
    isStop = true;
    if (onClick) onClick(GetMultiplierValue());
}

}  // namespace game
