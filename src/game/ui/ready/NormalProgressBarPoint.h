#pragma once

#include "platform/engine/Object.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform

namespace game {

// One ordinary level of the loop on the ready screen: done (a tick), the current one (the car, popping up) or
// still to come (a question mark).
class NormalProgressBarPoint final : public platform::Behaviour {
public:
    enum class PointStyle { Finish = 0, Current = 1, Incoming = 2 };

    static void Describe(platform::FieldSet<NormalProgressBarPoint>& f);
    void Awake() override;

    void SetStyle(PointStyle newStyle);
    PointStyle Style() const { return style; }

private:
    platform::ObjectRef<platform::Image> darkBgImage;
    platform::ObjectRef<platform::Image> lightBgImage;
    platform::ObjectRef<platform::Image> markImage;
    platform::ObjectRef<platform::Image> carImage;
    platform::ObjectRef<platform::Image> questionMarkImage;
    float styleCurrentIconScale = 1.3f;
    platform::ObjectRef<platform::Transform> cacheTransform;
    PointStyle style = PointStyle::Incoming;
};

// The finale of the loop: grows in and turns its light while the finale is the current level.
class FinalProgressBarPoint final : public platform::Behaviour {
public:
    static void Describe(platform::FieldSet<FinalProgressBarPoint>& f);
    void Update() override;

    void SetPointActive(bool isActive);
    bool IsPointActive() const { return isActive; }

private:
    float activeIconScale = 1.5f;
    platform::ObjectRef<platform::Transform> lightTransform;
    float lightRotateSpeed = 90.0f;
    bool isActive = false;
};

}  // namespace game
