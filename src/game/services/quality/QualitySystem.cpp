/*
 * Applies render quality levels and steps down when the frame rate stays too low. OnEnable sorts
 * the configurations and applies the stored level; each update then measures the frame rate,
 * checks it against the current target and feeds the race average. ApplyQualityLevel is the one
 * path for both the start and a step down, so render settings, game data, listeners and the race's
 * roadside objects change together.
 */
#include "game/services/quality/QualitySystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/Framework.h"
#include "game/core/IRaceState.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/SettingUtility.h"
#include "game/services/quality/OnQualityLevelChangedEventArgs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/render/RenderPipeline.h"

namespace game {

namespace {

constexpr float kShadowDistance = 50.0f;

}  // namespace

void QualitySystem::OnEnable() {
    const Setting::QualitySetting* setting = Utility::SettingUtility::QualitySetting();
    const Setting::QualitySetting defaults;
    // The local defaults live until the end of the function, long enough for their values to be
    // taken over.
    if (!setting) setting = &defaults;
    configs = setting->Configs();
    qualityDegradeCheckTimeThreshold = setting->QualityDegradeCheckTimeThreshold();
    // Best first; equal targets keep their authored order.
    std::stable_sort(configs.begin(), configs.end(), [](const QualityConfig& a, const QualityConfig& b) {
        return a.TargetFrameRate() > b.TargetFrameRate();
    });
    const GameDataSystem* data = GameDataSystem::Get();
    currentQualityLevel = data ? data->QualityLevel() : 0;
    ApplyQualityLevel(currentQualityLevel);
}

void QualitySystem::OnDisable() {
    SystemBase::OnDisable();
    // Back to full scale, so that what is drawn afterwards does not keep a reduced resolution.
    platform::RenderPipeline::SetRenderScale(1.0f);
}

void QualitySystem::ApplyQualityLevel(int level) {
    if (!platform::RenderPipeline::Active() || configs.empty()) return;
    const int last = static_cast<int>(configs.size()) - 1;
    if (level < 0 || level > last) {
        // A save from a build with more levels (or an edited one) must not stop every start.
        const int clamped = std::clamp(level, 0, last);
        platform::Debug::LogWarning("quality level " + std::to_string(level) + " is not configured; using " +
                                    std::to_string(clamped));
        level = clamped;
    }
    currentQualityLevel = level;
    const QualityConfig& config = configs[static_cast<std::size_t>(level)];

    const int width = platform::Screen::Width();
    // A resolution of 720 on a screen 1080 wide gives about 0.67. On one 1600 wide it gives 0.45,
    // which the clamp raises to 0.5. An unknown width of zero means full scale.
    const float scale = width > 0 ? static_cast<float>(config.Resolution()) / static_cast<float>(width) : 1.0f;
    platform::RenderPipeline::SetRenderScale(std::clamp(scale, 0.5f, 1.0f));
    platform::RenderPipeline::SetSupportsHDR(config.EnableHDR());
    platform::RenderPipeline::SetShadowDistance(config.EnableShadow() ? kShadowDistance : 0.0f);

    // Receives the level after clamping, so an out-of-range stored value is replaced by the one in
    // use.
    if (GameDataSystem* data = GameDataSystem::Get()) data->SetQualityLevel(level);
    // Points into configs, so that list must not be changed while the pointer is in use.
    currentConfig = &config;
    if (auto* events = Framework::EventComponent())
        events->Fire(this, OnQualityLevelChangedEventArgs::Create(level, currentConfig));
    if (const IRaceState* race = IRaceState::Current())
        race->HideSideRoadObjects(config.SideRoadHideGameObjectsIndices());
}

void QualitySystem::OnUpdate(float deltaTime) {
    if (measuringPaused && measuringPaused()) return;
    // Measured first, because both steps below read frameRate. Unscaled time keeps slow motion
    // from looking like a change of frame rate.
    MeasureFrameRate(platform::Time::UnscaledDeltaTime());
    CheckDegrade(deltaTime);
    RecordAverageFrameRateUpdate(deltaTime);
}

void QualitySystem::MeasureFrameRate(float unscaledDeltaTime) {
    // A ring of the last frames: the oldest gives way to the newest once it is full.
    frameElapseSeconds[static_cast<std::size_t>((frameElapseStart + frameElapseCount) % smoothFrameCount)] =
        unscaledDeltaTime;
    if (frameElapseCount < smoothFrameCount)
        ++frameElapseCount;
    else
        frameElapseStart = (frameElapseStart + 1) % smoothFrameCount;
    float sum = 0.0f;
    // Summing from slot 0 is right both ways: until the ring is full its start stays at 0, and
    // afterwards every slot counts.
    for (int i = 0; i < frameElapseCount; ++i)
        sum += frameElapseSeconds[static_cast<std::size_t>(i)];
    const float mean = sum / static_cast<float>(frameElapseCount);
    // The lower bound on the mean avoids division by zero and caps the result at 10000.
    frameRate = static_cast<int>(std::nearbyint(1.0f / std::max(mean, 0.0001f)));  // halves to even
}

void QualitySystem::CheckDegrade(float deltaTime) {
    // The last level has nothing below it to step to.
    if (!currentConfig || currentQualityLevel >= static_cast<int>(configs.size()) - 1) return;
    if (frameRate < currentConfig->TargetFrameRate()) {
        degradeTimer += deltaTime;
        if (degradeTimer >= qualityDegradeCheckTimeThreshold) {
            ApplyQualityLevel(currentQualityLevel + 1);
            // The next step down needs a full threshold of slow frames again. A single update at
            // or above the target also restarts the count.
            degradeTimer = 0.0f;
        }
    } else {
        degradeTimer = 0.0f;
    }
}

void QualitySystem::StartRecordAverageFrameRate() {
    recordingRaceFrameRate = true;
    averageRaceFrameRate = 30.0f;
}

int QualitySystem::StopRecordAverageFrameRate() {
    recordingRaceFrameRate = false;
    return static_cast<int>(std::floor(averageRaceFrameRate));
}

void QualitySystem::RecordAverageFrameRateUpdate(float) {
    if (!recordingRaceFrameRate) return;
    // Each update halves the weight of all earlier ones, so recent frames dominate. From the
    // starting 30, two updates at 60 give 45 and then 52.5, which StopRecordAverageFrameRate
    // returns as 52.
    averageRaceFrameRate = (averageRaceFrameRate + static_cast<float>(frameRate)) / 2.0f;
}

}  // namespace game
