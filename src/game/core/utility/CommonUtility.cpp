/*
 * Small stateless helpers for screen shape, chance, time and coroutines. The time and
 * render-target helpers rely on ExtensionUtility, so rounding and clearing are defined there. The
 * coroutine helpers look up the CoroutineSystem on every call and keep no pointer to it.
 */
#include "game/core/utility/CommonUtility.h"

#include <chrono>
#include <cmath>

#include "game/core/systems/CoroutineSystem.h"
#include "game/core/utility/ExtensionUtility.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"

namespace game::Utility {

// The comparison is strict: 1080 x 1920 gives exactly 0.5625 and is not wide, while 1200 x 1920
// gives 0.625 and is.
bool CommonUtility::IsWidthLayout() {
    return static_cast<float>(platform::Screen::Width()) / static_cast<float>(platform::Screen::Height()) > 0.5625f;
}

bool CommonUtility::ScreenHaveNotch() {
    // The sizes are floats, so they are compared approximately; a tiny rounding difference must
    // not count as a notch.
    platform::Rect safe = platform::Screen::SafeArea();
    return !platform::Mathf::Approximately(safe.width, static_cast<float>(platform::Screen::Width())) ||
           !platform::Mathf::Approximately(safe.height, static_cast<float>(platform::Screen::Height()));
}

bool CommonUtility::RandomBoolean() {
    return platform::Random::Value() > 0.5f;
}

double CommonUtility::NowUnixTime() {
    using namespace std::chrono;
    // A clock installed in platform::Time takes precedence over the system clock. Both branches
    // yield a time_point, so both get the same rounding down.
    system_clock::time_point now = platform::Time::Clock()
                                       ? system_clock::time_point(duration_cast<system_clock::duration>(
                                             duration<double>(platform::Time::NowUnixTime())))
                                       : system_clock::now();
    return ExtensionUtility::ConvertToUnixTimestamp(now);
}

std::tm CommonUtility::UnixTimeToDateTime(double unixTime) {
    // floor also rounds times before 1970 down: -0.5 becomes -1, where a plain cast would give 0.
    std::time_t t = static_cast<std::time_t>(std::floor(unixTime));
    std::tm local{};
    // localtime_r fills the caller's struct instead of the static buffer that localtime shares.
    localtime_r(&t, &local);
    return local;
}

void CommonUtility::Clear(platform::RenderTexture* rt) {
    ExtensionUtility::SetColor(rt, platform::Color::clear());
}

std::string CommonUtility::GetPlaceSuffix(int place) {
    switch (place) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

platform::Routine CommonUtility::StartCoroutine(platform::Routine routine) {
    CoroutineSystem* host = CoroutineSystem::Get();
    return host ? host->StartCoroutine(std::move(routine)) : nullptr;
}

void CommonUtility::StopCoroutine(const platform::Routine& routine) {
    if (CoroutineSystem* host = CoroutineSystem::Get()) host->StopCoroutine(routine);
}

void CommonUtility::BindTarget(platform::Routine routine, platform::Object* target) {
    if (CoroutineSystem* host = CoroutineSystem::Get()) host->BindTarget(std::move(routine), target);
}

void CommonUtility::KillCoroutine(platform::Object* target) {
    if (CoroutineSystem* host = CoroutineSystem::Get()) host->Kill(target);
}

}  // namespace game::Utility
