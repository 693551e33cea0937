#pragma once

#include <cstdint>

namespace platform {

class IClock;

// The frame's times, as game code reads them. Written only by the player loop.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Scaled frame delta; inside a fixed step, the fixed delta.
    static float DeltaTime() { return inFixedStep ? kFixedDeltaTime : deltaTime; }
    static float UnscaledDeltaTime() {
        return inFixedStep ? (timeScale > 0.0f ? kFixedDeltaTime / timeScale : kFixedDeltaTime) : unscaledDeltaTime;
    }
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static float FixedUnscaledDeltaTime() { return timeScale > 0.0f ? kFixedDeltaTime / timeScale : kFixedDeltaTime; }
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
    // Scaled game time since start-up.
    static double ElapsedTime() { return elapsed; }
    static double UnscaledTime() { return unscaledElapsed; }
    // Wall-clock seconds since start-up, read from the clock (not frame-quantised under a real clock).
    static double RealtimeSinceStartup();
    // Calendar time in seconds since the Unix epoch.
    static double NowUnixTime();
    static std::int64_t FrameCount() { return frameCount; }
    static bool InFixedStep() { return inFixedStep; }

    // Player-loop and test access.
    static void Reset(IClock* clock);
    static IClock* Clock() { return clock; }

private:
    friend class PlayerLoop;
    static inline IClock* clock = nullptr;
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline double elapsed = 0.0;
    static inline double unscaledElapsed = 0.0;
    static inline std::int64_t frameCount = 0;
    static inline bool inFixedStep = false;
};

}  // namespace platform
