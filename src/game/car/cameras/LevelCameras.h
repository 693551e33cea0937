#pragma once

#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace platform {
class VirtualCamera;
}

namespace game {

class CarEntity;

// A scene's set of virtual cameras that can all be pointed at one car. The last one created is current.
class LevelCameras final : public platform::Behaviour {
public:
    static LevelCameras* Current() { return current; }

    const std::vector<platform::ObjectRef<platform::VirtualCamera>>& VirtualCameras() const { return virtualCameras; }
    CarEntity* FocusCar() const { return focusCar; }
    // Every camera follows and looks at the car; no car changes nothing.
    void SetFocusCar(CarEntity* car);

    void Awake() override { current = this; }
    void OnDestroy() override {
        if (current == this) current = nullptr;
    }

    static void Describe(platform::FieldSet<LevelCameras>& f);

private:
    static inline platform::ObjectRef<LevelCameras> current;
    std::vector<platform::ObjectRef<platform::VirtualCamera>> virtualCameras;
    platform::ObjectRef<CarEntity> focusCar;
};

}  // namespace game
