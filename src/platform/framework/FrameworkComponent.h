#pragma once

#include "platform/engine/Behaviour.h"

namespace platform {

// A component of the application framework (events, entities, UI, procedures, resources, scenes, sound). Lives on
// the framework's object in the first scene; GameEntry updates every one of them once per frame, by priority.
class FrameworkComponent : public Behaviour {
public:
    // Lower updates first: events, entities, forms, the procedure, then resource and scene completions.
    virtual int Priority() const { return 100; }
    virtual void FrameworkUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // Called once when the framework shuts down (the application quits), before objects are destroyed.
    virtual void FrameworkShutdown() {}

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace platform
