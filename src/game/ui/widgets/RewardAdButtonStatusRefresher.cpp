/*
 * Polls the advertisement system on a timer and turns the answer into the grey state of the
 * button's image. The button is grey from enabling until a check finds an ad, and is made grey
 * again on disable.
 */
#include "game/ui/widgets/RewardAdButtonStatusRefresher.h"

#include "platform/assets/FieldDescription.h"

#include "game/services/ads/AdvertisementSystem.h"
#include "game/ui/UIUtility.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Image.h"

namespace game {

void RewardAdButtonStatusRefresher::OnEnable() {
    SetButtonGray(true);
    // The first check runs on the next frame.
    checkTimer = checkInterval;
}

void RewardAdButtonStatusRefresher::Update() {
    checkTimer += platform::Time::UnscaledDeltaTime();
    if (checkTimer < checkInterval) return;
    // Starting from zero drops the overshoot: with an interval of 1 and a timer at 1.02, the next
    // check is still a full second away.
    checkTimer = 0.0f;
    AdvertisementSystem* ads = AdvertisementSystem::Get();
    // A missing advertisement system counts as having no ad to show.
    SetButtonGray(!ads || !ads->CanShowReward());
}

void RewardAdButtonStatusRefresher::OnDisable() {
    SetButtonGray(true);
    // Clears whatever local rotation the button has at this moment, so it isn't still turned when
    // next enabled.
    if (targetButton) targetButton->transform()->SetLocalRotation(platform::Quaternion::identity());
}

void RewardAdButtonStatusRefresher::SetButtonGray(bool isGray) {
    if (!targetButton) return;
    UIUtility::SetGray(targetButton->GetComponent<platform::Image>(), isGray);
}

}  // namespace game

namespace game {

void RewardAdButtonStatusRefresher::Describe(platform::FieldSet<RewardAdButtonStatusRefresher>& f) {
    f.Field("targetButton", &RewardAdButtonStatusRefresher::targetButton)
        .Field("checkInterval", &RewardAdButtonStatusRefresher::checkInterval);
}

}  // namespace game
