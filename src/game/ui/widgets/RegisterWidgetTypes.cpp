/*
 * Binds each widget class to the string under which the component registry knows it. The strings
 * are written out rather than derived from the classes, so renaming a class leaves its key alone,
 * while editing a string changes the key that templates must use.
 */
#include "game/ui/widgets/RegisterWidgetTypes.h"

#include "game/ui/widgets/ClickAudioPlayer.h"
#include "game/ui/widgets/EmptyButton.h"
#include "game/ui/widgets/ImageWithUV2.h"
#include "game/ui/widgets/MoveInAndOutPanel.h"
#include "game/ui/widgets/MultiClickInvoker.h"
#include "game/ui/widgets/PropagateEventTrigger.h"
#include "game/ui/widgets/RewardAdButtonStatusRefresher.h"
#include "game/ui/widgets/ScrollListEnhancement.h"
#include "game/ui/widgets/SwipeHint.h"
#include "game/ui/widgets/TimeAttackTimer.h"
#include "game/ui/widgets/UIGrayHandler.h"
#include "game/ui/widgets/racedisplay/RaceProgressBar.h"
#include "platform/assets/ComponentRegistry.h"

namespace game {

// Has to run before a template that uses one of these names is built. A new widget needs its
// header included above and a line here with a name not yet taken.
void RegisterWidgetTypes() {
    using R = platform::ComponentRegistry;
    R::Register<MoveInAndOutPanel>("MoveInAndOutPanel");
    R::Register<ScrollListEnhancement>("ScrollListEnhancement");
    R::Register<MultiClickInvoker>("MultiClickInvoker");
    R::Register<RewardAdButtonStatusRefresher>("RewardAdButtonStatusRefresher");
    R::Register<UIGrayHandler>("UIGrayHandler");
    R::Register<ClickAudioPlayer>("ClickAudioPlayer");
    R::Register<ImageWithUV2>("ImageWithUV2");
    R::Register<PropagateEventTrigger>("PropagateEventTrigger");
    R::Register<EmptyButton>("EmptyButton");
    R::Register<SwipeHint>("SwipeHint");
    R::Register<TimeAttackTimer>("TimeAttackTimer");
    // The race-ready screen has a progress bar of the same class name.
    R::Register<RaceDisplay::RaceProgressBar>("RaceDisplay.RaceProgressBar");
}

}  // namespace game
