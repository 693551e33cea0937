/*
 * Checks how the outside services are started: the first attribution service at once, the second
 * only after the social service is ready, and nothing at all without the advertisement system. The
 * start is a task, so the tests run engine frames by hand and count how many it takes. The keys
 * come from a report setting that the fixture installs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ServicesTestSupport.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ServiceStartup.h"
#include "game/services/ads/AdvertisementSystem.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalServices.h"

using namespace game;

namespace {

// Each platform has its own key strings in the setting, so the expected dev-android and
// token-android prove which fields were read.
class ServiceStartupTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto setting = std::make_shared<Setting::ReportSetting>();
        setting->Deserialize({{"attributionDevKeyAndroid", "dev-android"},
                              {"attributionDevKeyIOS", "dev-ios"},
                              {"secondAttributionAppTokenAndroid", "token-android"},
                              {"secondAttributionAppTokenIOS", "token-ios"}},
                             "Setting/ReportSetting.asset");
        ServiceSettings::SetReport(setting);
    }
    void TearDown() override {
        // The setting is static and would otherwise carry over into later tests.
        ServiceSettings::SetReport(nullptr);
        ServicesFixture::TearDown();
    }
    platform::LocalServices& Services() { return *platform::LocalServices::Current(); }
};

TEST_F(ServiceStartupTest, StartsTheServicesInOrderAndWaitsForTheSocialService) {
    struct Case {
        int socialFrames;
        int expectedFrames;  // frames until the flow ends; -1: it never does
    };
    // The start should take as many frames as the social service does: 1 gives 1 and 4 gives 4.
    // With -1 the social service never becomes ready, so the flow never ends and the second
    // attribution service must stay unstarted.
    for (const Case c : {Case{1, 1}, Case{4, 4}, Case{-1, -1}}) {
        SCOPED_TRACE(c.socialFrames);
        // A fresh engine per case: its services start uninitialised.
        platform::Engine local;
        // The new engine begins with its own world, so it needs its own system registry before a
        // system can be created.
        platform::GameObject::Create("SystemEntry")->AddComponent<SystemEntry>();
        platform::Application::SetPersistentDataPath(dataDir.string());
        SystemBase::Create<AdvertisementSystem>();
        platform::LocalServices& services = *platform::LocalServices::Current();
        services.Social().SetInitFrames(c.socialFrames);
        auto flow = ServiceStartup::InitOutsideServicesAsync();
        // No frame has run yet, so this shows that the first attribution service is started within
        // the call itself, before the first wait.
        EXPECT_TRUE(services.FirstAttribution().IsStarted());
        EXPECT_EQ(services.FirstAttribution().DevKey(), "dev-android");
        EXPECT_EQ(services.FirstAttribution().AppId(), platform::Application::Identifier());
        EXPECT_FALSE(services.SecondAttribution().IsStarted());
        int frames = 0;
        // The limit of 30 frames ends the case that never completes; it is then counted as -1
        // below.
        while (!flow.IsCompleted() && frames < 30) {
            local.RunFrame();
            ++frames;
        }
        EXPECT_EQ(flow.IsCompleted() ? frames : -1, c.expectedFrames);
        EXPECT_EQ(services.SecondAttribution().IsStarted(), c.expectedFrames > 0);
        if (c.expectedFrames > 0) {
            const auto& config = services.SecondAttribution().StartConfig();
            EXPECT_EQ(config.appToken, "token-android");
            EXPECT_EQ(config.environment, platform::SecondAttributionService::Environment::Production);
            EXPECT_EQ(config.logLevel, platform::SecondAttributionService::LogLevel::Suppress);
        }
        EXPECT_TRUE(services.Ads().IsInitialized() || c.expectedFrames < 30);
    }
}

// The flow is finished without a single frame, and its error is kept until GetResult rethrows it.
// The first attribution service must be untouched, so the advertisement system has to be looked up
// before any service is started.
TEST_F(ServiceStartupTest, WithoutTheAdSystemTheStartEndsWithAnError) {
    auto flow = ServiceStartup::InitOutsideServicesAsync();
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_THROW(flow.GetResult(), std::runtime_error);
    EXPECT_FALSE(Services().FirstAttribution().IsStarted());
}

}  // namespace
