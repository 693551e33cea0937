#pragma once

// The real game booted headless on a prepared save, with the steps a player takes through a race: the first
// touch on the pad, the finish line and the score platform as the course reports them, taps on form buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/Framework.h"
#include "game/core/events/OnCarLandScorePlatformEventArgs.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/core/events/OnPlayerTouchDownEventArgs.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/data/GameDataSystem.h"
#include "game/data/PersistenceData.h"
#include "game/race/RaceCarSystem.h"
#include "game/race/RaceRoadSystem.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/race/start/RaceStartHandleSystem.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/LocalServices.h"
#include "platform/services/SocialService.h"
#include "support/GameSession.h"

namespace race_flow_test {

constexpr int kLoadFrames = 3600;

// A level waits for the first touch.
inline bool LevelReady() {
    const auto* handler = game::RaceStartHandleSystem::Get();
    return handler && handler->Available();
}

inline bool Racing() {
    const auto* race = game::InRaceBaseSystem::Get();
    return race && race->Available();
}

inline game::PersistenceData SaveAtLevel(int level) {
    game::PersistenceData data;
    data.level = level;
    data.lastVipRewardCollectUnixTime = test_support::kEpoch - 3600;  // today's daily reward taken
    data.isAppRateFormShowed = true;
    return data;
}

// What the touch pad fires for a finger going down.
inline void TouchPad() {
    game::Framework::EventComponent()->Fire(nullptr, game::OnPlayerTouchDownEventArgs::Create(nullptr));
}

// What the finish road fires for each car that crosses its line.
inline void CrossFinishLine(game::CarEntity* car) {
    game::Framework::EventComponent()->Fire(nullptr, game::OnCarReachFinishLineEventArgs::Create(car));
}

// What the car's last score-platform detector fires once the car has come to rest.
inline void RestOnPlatform(game::CarEntity* car, game::FinishRoadScorePlatform* platform) {
    game::Framework::EventComponent()->Fire(nullptr, game::OnCarLandScorePlatformEventArgs::Create(car, platform));
}

// The score platforms of the course's finish.
inline std::vector<game::FinishRoadScorePlatform*> ScorePlatforms() {
    std::vector<game::FinishRoadScorePlatform*> platforms;
    if (auto* finish = game::RaceRoadSystem::Get()->FinishRoad())
        finish->gameObject()->GetComponentsInChildren<game::FinishRoadScorePlatform>(platforms);
    return platforms;
}

inline game::CarEntity* PlayerCar() {
    return game::RaceCarSystem::Get()->PlayerCarEntity();
}

// The events of one name as the social service received them, oldest first.
inline std::vector<platform::AnalyticsRecord> Reported(const std::string& eventName) {
    std::vector<platform::AnalyticsRecord> out;
    for (auto& r : platform::LocalServices::Current()->Analytics().RecordsOf(platform::SocialService::kServiceName))
        if (r.event == eventName) out.push_back(r);
    return out;
}

inline std::string Parameter(const platform::AnalyticsRecord& record, const std::string& name) {
    for (const auto& [key, value] : record.parameters)
        if (key == name) return value;
    return "<none>";
}

inline platform::AdMediationService& Ads() {
    return platform::LocalServices::Current()->Ads();
}

struct RaceFlowSession {
    RaceFlowSession(const std::string& name, const game::PersistenceData& save,
                    const std::filesystem::path& assetsDir = {})
        : dir(test_support::FreshDataDir(name)) {
        test_support::WriteSave(dir, save);
        session = std::make_unique<test_support::GameSession>(dir, 1, assetsDir);
    }

    game::GameHost& Host() { return session->Host(); }
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done, int maxFrames = kLoadFrames) {
        return test_support::RunUntil(Host(), done, maxFrames);
    }
    void Frames(int n) { Host().RunFrames(n); }
    game::GameDataSystem& Data() { return *game::GameDataSystem::Get(); }

    // From the loaded level to a running race: the first touch, the start wait and the count-down.
    ::testing::AssertionResult StartRace() {
        if (auto ready = RunUntil(LevelReady); !ready) return ready;
        TouchPad();
        return RunUntil(Racing, 600);
    }

    // Taps a control as soon as a finger could: shown, grown in and on top.
    bool TapWhenShown(platform::GameObject* control, int maxFrames = 600) {
        auto tapped = [control] { return control && test_support::TapObject(control); };
        return RunUntil(tapped, maxFrames);
    }
    // Until the ad service has a rewarded ad ready.
    bool WaitForRewardedAd() {
        return RunUntil([] { return game::AdvertisementSystem::Get()->CanShowReward(); }, 60 * 30);
    }

    std::filesystem::path dir;
    std::unique_ptr<test_support::GameSession> session;
};

}  // namespace race_flow_test
