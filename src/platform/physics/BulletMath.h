#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

// Conversions between the engine's math types and Bullet's (same component conventions).
namespace platform::bt {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q), ToBt(p));
}

// User index tags of the world's collision objects.
inline constexpr int kBodyTag = 1;
inline constexpr int kColliderTag = 2;

}  // namespace platform::bt
