#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "game/core/systems/SystemBase.h"
#include "game/data/settings/QualitySetting.h"

namespace game {

// Keeps the game smooth on weak phones: when the measured frame rate stays below the current level's target for
// the configured time, it steps down one quality level (render scale, HDR, shadows, water reflections) and never
// back up within a run. The level reached is saved and applied again at the next start. Also averages the frame
// rate over a race for the reports.
class QualitySystem final : public SystemWithId<QualitySystem> {
public:
    using QualityConfig = Setting::QualitySetting::QualityConfig;

    static constexpr int smoothFrameCount = 60;

    int FrameRate() const { return frameRate; }
    int CurrentQualityLevel() const { return currentQualityLevel; }
    // Null until a level has been applied.
    const QualityConfig* CurrentConfig() const { return currentConfig; }
    // The levels, best first.
    const std::vector<QualityConfig>& Configs() const { return configs; }

    // While `paused` holds (the loading screen shows: its loads would count as slow frames), nothing is measured.
    // Set by the start-up wiring, which knows the forms.
    static void SetMeasuringPausedWhile(std::function<bool()> paused) { measuringPaused = std::move(paused); }

    // Sorts the levels and applies the saved one.
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

    // Applies a level; one outside the levels is taken as the nearest level there is.
    void ApplyQualityLevel(int level);

    void StartRecordAverageFrameRate();
    // The race average, rounded down.
    int StopRecordAverageFrameRate();
    void RecordAverageFrameRateUpdate(float elapseSeconds);

private:
    static inline std::function<bool()> measuringPaused;
    void MeasureFrameRate(float unscaledDeltaTime);
    void CheckDegrade(float deltaTime);

    std::vector<QualityConfig> configs;
    float qualityDegradeCheckTimeThreshold = 8.0f;
    std::array<float, smoothFrameCount> frameElapseSeconds{};  // unscaled durations of the last frames
    int frameElapseStart = 0;
    int frameElapseCount = 0;
    int frameRate = 60;
    int currentQualityLevel = 0;
    const QualityConfig* currentConfig = nullptr;
    float degradeTimer = 0.0f;
    bool recordingRaceFrameRate = false;
    float averageRaceFrameRate = 0.0f;
};

}  // namespace game
