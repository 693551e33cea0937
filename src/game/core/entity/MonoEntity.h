#pragma once

#include "game/core/entity/GameEntityLogic.h"

namespace game {

// An entity logic on an object placed directly in a scene, outside the entity groups. At the first update after
// its object becomes active it initialises (first activation only), shows and sets up its components; each frame
// after that it runs them. Deactivation hides it and destruction recycles it, except while the application quits.
class MonoEntity : public GameEntityLogic {
public:
    MonoEntity() { visibilitySetsActive = false; }

    void OnEnable() override { pendingShow = true; }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void OnComponentsInit() = 0;

private:
    bool initialised = false;
    bool pendingShow = false;
    bool shown = false;
};

}  // namespace game
