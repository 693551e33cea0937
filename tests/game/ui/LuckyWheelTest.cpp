// The lucky wheel on its own: which sector the pointer is over, how it swings, and the tap that stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ui/UIFormFixture.h"
#include "game/ui/evaluation/LuckyWheelButton.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/graphics/Text.h"

using namespace game;

namespace {

// Distance of the key points from the pivot. The expected values are angles and shares of the
// sweep, so none of them depends on it.
constexpr float kRadius = 300.0f;

nlohmann::json Point(const std::string& name, float x, float y) {
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {x, y}}, {"sizeDelta", {10, 10}}}}}}}};
}

class LuckyWheelTest : public test::UIFormFixture {
protected:
    // A wheel whose border key points sit at these angles from straight up (clockwise positive) around the pivot.
    LuckyWheelButton* Build(const std::vector<float>& borderAngles, const std::vector<int>& multipliers) {
        nlohmann::json children = nlohmann::json::array({Point("Pointer", 0, 0)});
        std::vector<std::string> keyPoints;
        for (std::size_t i = 0; i < borderAngles.size(); ++i) {
            // Measured from straight up, so x takes the sine and y the cosine: 60 degrees lands at
            // about (260, 150), and -60 mirrors it to the left.
            const float a = borderAngles[i] * 3.14159265f / 180.0f;
            const std::string name = "Key" + std::to_string(i);
            children.push_back(Point(name, kRadius * std::sin(a), kRadius * std::cos(a)));
            // The paths keep the order of borderAngles. The first entry is the left end of the
            // sweep and the last the right end.
            keyPoints.push_back("Wheel/" + name);
        }
        children.push_back({{"name", "Tap"},
                            {"components",
                             {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {400, 400}}}}},
                              {{"type", "Image"}},
                              {{"type", "Button"}}}}});
        children.push_back({{"name", "Count"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}});
        nlohmann::json wheel = {{"name", "Wheel"},
                                {"components",
                                 {{{"type", "RectTransform"}},
                                  {{"type", "LuckyWheelButton"},
                                   {"fields",
                                    {{"rootTransform", "Wheel"},
                                     {"pointerTransform", "Wheel/Pointer"},
                                     {"keyPointTransforms", keyPoints},
                                     {"scoreMultipliers", multipliers},
                                     {"button", "Wheel/Tap"},
                                     {"coinCountText", "Wheel/Count"}}}}}},
                                {"children", children}};
        nlohmann::json root = {
            {"name", "Canvas"},
            {"layer", 5},
            {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"renderMode", 0}}}}}},
            {"children", {wheel}}};
        // The fixture owns the template, so it lives as long as the test that uses the wheel made
        // from it.
        templates.push_back(std::make_unique<platform::ObjectTemplate>("Test/Wheel.prefab", root));
        platform::GameObject* canvas = templates.back()->Instantiate();
        return canvas->transform()->Find("Wheel")->gameObject()->GetComponent<LuckyWheelButton>();
    }

    std::vector<std::unique_ptr<platform::ObjectTemplate>> templates;
};

// The percents are each border's way along the sweep: -24 is 36 degrees past the left end at -60,
// and 36 / 120 = 0.3; 24 is 84 degrees past it, giving 0.7.
TEST_F(LuckyWheelTest, APointerOnABorderBelongsToTheSectorOnItsLeft) {
    // Borders at 0, 0.3, 0.7 and 1 of a 120 degree sweep.
    LuckyWheelButton* wheel = Build({-60, -24, 24, 60}, {2, 3, 5});
    // No form hosts the wheel here, so the test makes the lifecycle calls itself: OnInit measures
    // the key points, OnOpen starts a swing.
    wheel->OnInit(nullptr);
    wheel->OnOpen({});
    ASSERT_NEAR(wheel->LeftToRightAngle(), 120.0f, 0.01f);
    ASSERT_EQ(wheel->KeyPointPercents().size(), 4u);
    EXPECT_NEAR(wheel->KeyPointPercents()[1], 0.3f, 1e-4f);
    EXPECT_NEAR(wheel->KeyPointPercents()[2], 0.7f, 1e-4f);
    const float sweep = wheel->LeftToRightAngle();
    struct Case {
        float fraction;
        int multiplier;
    };
    for (const Case c : {Case{0.0f, 2}, Case{0.3f, 2}, Case{0.31f, 3}, Case{0.7f, 3}, Case{0.71f, 5}, Case{1.0f, 5}}) {
        // The factor puts the angle a hair below the fraction, so float rounding can't push a
        // border case into the next sector: 0.3 gives just under 36 degrees and still pays 2,
        // while 0.31 gives 37.2 and pays 3.
        wheel->SetCurrentRotateAngle(c.fraction * sweep * (1.0f - 1e-6f));
        EXPECT_EQ(wheel->GetMultiplierValue(), c.multiplier) << c.fraction;
    }
}

// The shorter way between the ends at -100 and 100 is 160 degrees through the bottom, but the
// pointer swings over the top, which is 200. The third key point has the same trap: it is 195
// degrees from the left end, and the short way of 165 would give 0.825 instead of 0.975.
TEST_F(LuckyWheelTest, ASweepWiderThanAHalfTurnIsMeasuredThroughTheTop) {
    LuckyWheelButton* wheel = Build({-100, -10, 95, 100}, {2, 3, 4});
    wheel->OnInit(nullptr);
    EXPECT_NEAR(wheel->LeftToRightAngle(), 200.0f, 0.01f);
    EXPECT_NEAR(wheel->KeyPointPercents()[1], 90.0f / 200.0f, 1e-4f);
    EXPECT_NEAR(wheel->KeyPointPercents()[2], 195.0f / 200.0f, 1e-4f) << "past the half turn from the left end";
}

TEST_F(LuckyWheelTest, ThePointerSwingsSlowAtTheLeftFastAtTheRightAndATapStopsItOnce) {
    LuckyWheelButton* wheel = Build({-60, -24, 24, 60}, {2, 3, 5});
    wheel->OnInit(nullptr);
    wheel->OnOpen({});
    std::vector<int> taps;
    wheel->BindCallback([&taps](int multiplier) { taps.push_back(multiplier); });
    // The text is the base count times the multiplier under the pointer, refreshed here without
    // waiting for an update: 10 x 2.
    wheel->SetBaseCoinCount(10);
    EXPECT_EQ(wheel->CoinCountText()->GetText(), "+20") << "the first sector's reward";

    // The speed is 45 degrees a second at the left end and grows with the angle up to 180 at the
    // right end. From angle 0, half a second at 45 moves 22.5 degrees.
    wheel->OnUpdate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(wheel->CurrentRotateSpeed(), 45.0f);
    EXPECT_NEAR(wheel->CurrentRotateAngle(), 22.5f, 1e-3f);
    // Speed is now 45 + 135 x 22.5 / 120 = 70.3, so the pointer reaches about 57.7, between the
    // borders at 36 and 84.
    wheel->OnUpdate(0.5f, 0.5f);  // into the middle sector
    EXPECT_EQ(wheel->CoinCountText()->GetText(), "+30");

    // Near the right end: fast, no overshoot, then back the other way.
    wheel->SetCurrentRotateAngle(119.0f);
    // The speed comes from the angle before the step, 178.9 at 119 degrees. A tenth of a second
    // would carry the pointer to about 137, so the step is cut at 120.
    wheel->OnUpdate(0.1f, 0.1f);
    EXPECT_NEAR(wheel->CurrentRotateSpeed(), 45.0f + 135.0f * 119.0f / 120.0f, 1e-3f);
    EXPECT_FLOAT_EQ(wheel->CurrentRotateAngle(), 120.0f);
    // The pointer points at the right end's key point.
    const platform::Vector3 up = wheel->transform()->Find("Pointer")->Rotation() * platform::Vector3::up();
    EXPECT_NEAR(up.x, std::sin(60.0f * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_NEAR(up.y, 0.5f, 1e-3f);
    // One step back at 180 degrees a second leaves the pointer near 102, still in the last sector,
    // which is why the tap below reports 5.
    wheel->OnUpdate(0.1f, 0.1f);
    EXPECT_LT(wheel->CurrentRotateAngle(), 120.0f);

    // The first tap stops the wheel and reports its multiplier; the second finds it stopped and
    // must not call back again.
    wheel->Button()->OnClick().Invoke();
    wheel->Button()->OnClick().Invoke();
    EXPECT_EQ(taps, std::vector<int>{5});
    const float stoppedAt = wheel->CurrentRotateAngle();
    wheel->OnUpdate(1.0f, 1.0f);
    EXPECT_EQ(wheel->CurrentRotateAngle(), stoppedAt);
    wheel->Resume();
    wheel->OnUpdate(0.1f, 0.1f);
    EXPECT_NE(wheel->CurrentRotateAngle(), stoppedAt) << "swinging again from where it stopped";
    // Unlike Resume, opening puts the pointer back at the left end.
    wheel->OnOpen({});
    EXPECT_EQ(wheel->CurrentRotateAngle(), 0.0f);
    EXPECT_FALSE(wheel->IsStop());
}

// Three multipliers need four borders, one more than the sectors; three key points enclose two
// sectors. OnInit throws before any angle is used.
TEST_F(LuckyWheelTest, KeyPointsThatDoNotBorderTheSectorsAreRefused) {
    LuckyWheelButton* wheel = Build({-60, 0, 60}, {2, 3, 5});
    try {
        wheel->OnInit(nullptr);
        // FAIL returns from the test body, so a missing exception is reported here and never
        // reaches the catch.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "大转盘倍数和关键点数量不一致");
    }
}

}  // namespace
