#pragma once

#include <array>
#include <ctime>
#include <string>

#include "game/core/Framework.h"
#include "game/core/procedures/CustomProcedureComponent.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routines/Routine.h"

namespace platform {
class Collider;
class Object;
class RenderTexture;
}  // namespace platform

namespace game::Utility {

class CommonUtility {
public:
    // White, fully transparent.
    static constexpr platform::Color WhiteClearColor{1.0f, 1.0f, 1.0f, 0.0f};
    // One shared slot for non-allocating physics queries that need only the first hit.
    static inline std::array<platform::Collider*, 1> CacheOneColliderArray{};

    // Wider than 9:16.
    static bool IsWidthLayout();
    // The safe area differs from the full screen in width or height.
    static bool ScreenHaveNotch();
    static bool RandomBoolean();
    // Whole seconds since 1970-01-01 00:00 UTC, from the game's clock.
    static double NowUnixTime();
    // The Unix time as local calendar time.
    static std::tm UnixTimeToDateTime(double unixTime);
    // Clears the target's colour to (0, 0, 0, 0) and its depth, leaving the previously active target active again.
    static void Clear(platform::RenderTexture* rt);
    // "st", "nd", "rd" for 1, 2, 3; "th" for everything else.
    static std::string GetPlaceSuffix(int place);

    // Routines on the routine host; null (nothing started) without a host.
    static platform::Routine StartCoroutine(platform::Routine routine);
    static void StopCoroutine(const platform::Routine& routine);
    static void BindTarget(platform::Routine routine, platform::Object* target);
    static void KillCoroutine(platform::Object* target);

    // The current procedure when it is a T, else null.
    template <typename T>
    static T* GetProcedure() {
        auto* component = Framework::ProcedureComponent();
        return component ? dynamic_cast<T*>(component->CurrentProcedure()) : nullptr;
    }
};

}  // namespace game::Utility
