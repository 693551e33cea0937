#pragma once

namespace app {

// The autoplay finger's spending, as a thrifty player spends, through taps only: on the ready screen the cheapest
// upgrade it can pay before the first touch; once the garage is open to it, a visit when a car or wheel it does not
// own is within its diamonds, to buy the cheapest one and come back; the try-car offer taken every other time, and
// the lent car bought only when it can pay.
class EconomyFinger {
public:
    enum class Step { Idle, Tapped, Waiting };

    // One call per frame while no race runs; Tapped and Waiting keep the other hands off the screen.
    Step Update();

private:
    Step OnReadyScreen();

    int upgradedAtLevel = 0;  // the level whose ready screen already had its upgrade
};

}  // namespace app
