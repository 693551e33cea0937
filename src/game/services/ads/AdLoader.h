#pragma once

#include <functional>

namespace game {

// Keeps one kind of ad loaded: a load starts 2^(failures + 1) seconds after it is asked for, so failures back off
// 4, 8, 16 ... seconds, without bound.
class AdLoader {
public:
    using LoadFunction = std::function<void(int retryTimes)>;

    explicit AdLoader(LoadFunction load) : loadFunction(std::move(load)) {}

    void TryLoad();
    // The load starts in the first update after the count-down reached zero.
    void Update(float deltaTime);
    void OnLoadSuccess();
    void OnLoadFailure();

    float NextLoadCountDown() const { return nextLoadCountDown; }
    int RetryTimes() const { return retryTimes; }
    bool NeedToLoad() const { return needToLoad; }

private:
    LoadFunction loadFunction;
    float nextLoadCountDown = 0.0f;
    int retryTimes = 0;
    bool needToLoad = false;
};

}  // namespace game
