/*
 * A box-shaped collider whose size is private, so that outside callers change it through SetSize,
 * which has the shape rebuilt; the centre lives in the base class.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

template <class T>
class FieldSet;

class BoxCollider : public Collider {
public:
    // Serialized fields, for object templates and scenes.
    static void Describe(FieldSet<BoxCollider>& f);
    Vector3 ClosestPoint(Vector3 position) const override;
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape() const override;

private:
    Vector3 size = Vector3::one();
};

}  // namespace platform
