#pragma once

#include "platform/physics/Collider.h"

namespace platform {

template <class T>
class FieldSet;

class CapsuleCollider : public Collider {
public:
    // Serialized fields, for object templates and scenes.
    static void Describe(FieldSet<CapsuleCollider>& f);
    Vector3 ClosestPoint(Vector3 position) const override;
    float Radius() const { return radius; }
    void SetRadius(float value);
    // Total height including the caps.
    float Height() const { return height; }
    void SetHeight(float value);
    // Axis of the capsule: 0 = X, 1 = Y, 2 = Z.
    int Direction() const { return direction; }
    void SetDirection(int value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape() const override;
    Vector3 ShapeScaling(Vector3 lossyScale) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

}  // namespace platform
