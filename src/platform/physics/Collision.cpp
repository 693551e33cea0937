/*
 * Finds the game object and transform on the other side of a contact: the body's if there is one,
 * else the collider's, else null.
 */
#include "platform/physics/Collision.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

GameObject* Collision::gameObject() const {
    if (Rigidbody* b = otherBody.Get()) return b->gameObject();
    Collider* c = otherCollider.Get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

}  // namespace platform
