#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

// The race scene's speed lines in front of the camera: they stream while the player's car is fast on small
// wheels, denser the faster it goes.
class PlayerCarSpeedLineFxHandler final : public platform::Behaviour {
public:
    bool IsFxPlaying() const { return isFxPlaying; }

    static void Describe(platform::FieldSet<PlayerCarSpeedLineFxHandler>& f);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetPlaying(bool playing);

    std::vector<platform::ObjectRef<platform::ParticleSystem>> fxs;
    bool isFxPlaying = false;
};

}  // namespace game
