/*
 * Turns scene callbacks into the entity life cycle: Update acts on a pending activation, and the
 * flags it sets decide whether disabling hides and destroying recycles.
 */
#include "game/core/entity/MonoEntity.h"

#include "game/core/Framework.h"
#include "platform/engine/Time.h"

namespace game {

void MonoEntity::Update() {
    if (pendingShow) {
        pendingShow = false;
        if (!initialised) {
            initialised = true;
            OnInit(nullptr);
        }
        OnShow(nullptr);
        shown = true;
        OnComponentsInit();
        return;
    }
    if (shown) OnUpdate(platform::Time::DeltaTime(), platform::Time::UnscaledDeltaTime());
}

void MonoEntity::OnDisable() {
    // Cancels an activation no update has seen yet, so that activation never shows.
    pendingShow = false;
    if (!shown || Framework::IsApplicationQuitting()) return;
    shown = false;
    OnHide(false, nullptr);
}

void MonoEntity::OnDestroy() {
    if (Framework::IsApplicationQuitting() || !initialised) return;
    OnRecycle();
}

}  // namespace game
