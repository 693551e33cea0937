#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace game {

// On the camera of the UI: makes it known to the form system when it awakes, before any form initialises.
class UICameraRegister final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<UICameraRegister>&);
    void Awake() override;
};

}  // namespace game
