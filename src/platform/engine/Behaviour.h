#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace platform {

class Collider;
class Collision;
class Routine;

// A component with the engine's per-frame callbacks. Update calls run by ascending ExecutionOrder(), then in the
// order behaviours became enabled.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    Behaviour* AsBehaviour() final { return this; }
    // Where this behaviour's Update runs relative to others (lower first). Read once when first enabled.
    virtual int ExecutionOrder() const { return 0; }
    // False for behaviours that only hold data for others (renderers): they stay out of the per-frame lists, so a
    // scene full of them costs the frame nothing. Read when enabled.
    virtual bool HasFrameCallbacks() const { return true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics callbacks, delivered after the physics step to the collider's object and its body's object.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    // Routines hosted by this behaviour, on the current RoutineRunner. Starting needs an active object (else the
    // result is null); they end when the object is deactivated or the behaviour destroyed.
    Routine StartCoroutine(Routine routine);
    void StopCoroutine(const Routine& routine);
    void StopAllCoroutines();

    // Called when a behaviour's object is deactivated or the behaviour is destroyed: its routines end there.
    static inline void (*routineHostStopped)(Behaviour*) = nullptr;

private:
    friend class World;
    friend class GameObject;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool listed = false;  // enabled in the world (and in its per-frame lists when it has frame callbacks)
    std::uint64_t enableSerial = 0;
};

}  // namespace platform
