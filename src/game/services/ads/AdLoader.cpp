/*
 * Delays each requested load and lengthens the wait with each failure in a row, driven by the
 * owner's Update calls.
 */
#include "game/services/ads/AdLoader.h"

#include <cmath>

namespace game {

void AdLoader::TryLoad() {
    // A float power: an int shift would overflow after 30 failures.
    nextLoadCountDown = std::pow(2.0f, static_cast<float>(retryTimes + 1));
    needToLoad = true;
}

void AdLoader::Update(float deltaTime) {
    if (nextLoadCountDown > 0.0f) {
        nextLoadCountDown -= deltaTime;
        return;
    }
    if (!needToLoad) return;
    nextLoadCountDown = 0.0f;
    // Cleared before the call, so a TryLoad made from inside loadFunction is kept.
    needToLoad = false;
    loadFunction(retryTimes);
}

void AdLoader::OnLoadSuccess() {
    nextLoadCountDown = 0.0f;
    retryTimes = 0;
}

void AdLoader::OnLoadFailure() {
    ++retryTimes;
}

}  // namespace game
