#pragma once

namespace game {

// The rules a race runs by.
enum class RaceType {
    Undefine = 0,
    Normal = 1,
    Finale = 2,
    TimeAttack = 3,
};

}  // namespace game
