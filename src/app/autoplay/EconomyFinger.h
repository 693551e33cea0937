#pragma once

namespace game {
class GameDataSystem;
class GarageForm;
}  // namespace game

namespace app {

// The autoplay finger's spending, as a thrifty player spends, through taps only: on the ready screen the cheapest
// upgrade it can pay before the first touch; once the garage is open to it, a visit when a faster car or a wheel it
// does not own is within its diamonds, to buy the cheapest one, or when it does not drive its fastest car on its best
// wheel (a daily reward car, a new car on its stock wheel), to take them into use, and come back; the try-car offer
// taken every other time, and the lent car bought only when it can pay.
class EconomyFinger {
public:
    enum class Step { Idle, Tapped, Waiting };

    // One call per frame while no race runs; Tapped and Waiting keep the other hands off the screen.
    Step Update();
    // The finger followed a guide's tap: a garage visit it leads to has its purchase, the guide's.
    void NoteGuideTap() { guideLed = true; }

private:
    enum class Goal { None, FreeDiamonds, Car, Wheel, Leave };

    Step OnReadyScreen();
    Step OnTryCarForm();
    Step InGarage(game::GarageForm& form);
    // The visit's next goal: the lent car to buy, the fastest owned car to drive, one purchase, the best owned wheel
    // to fit, or back.
    void ChooseGoal();

    int upgradedAtLevel = 0;       // the level whose ready screen already had its upgrade
    int garageVisitedAtLevel = 0;  // the level from whose ready screen the finger last went shopping
    int tryOffers = 0;             // try-car offers seen so far
    int lentCarToBuy = 0;          // the lent car the finger said it would get
    bool inGarage = false;
    bool guideLed = false;
    Goal goal = Goal::None;
    int goalId = 0;
    bool boughtInVisit = false;  // this visit's one purchase was chosen
    int garageTaps = 0;          // taps in this visit, so a purchase that never happens still ends the visit
    int garageWaitFrames = 0;    // frames of this visit with nothing to tap
    int diamondsBeforeAd = 0;
    int adWaitFrames = -1;  // frames since the free-diamond ad was asked for; -1 before
};

}  // namespace app
