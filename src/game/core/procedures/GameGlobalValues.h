#pragma once

namespace game {

struct GameGlobalValues {
    // Set by the game procedure; the garage reports the login loading time once and clears it.
    static inline bool NeedLoginLoadingTimeReport = false;
};

}  // namespace game
