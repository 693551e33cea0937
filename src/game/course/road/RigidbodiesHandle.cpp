/*
 * Remembers bodies with their local poses and parents and puts them back on request. The recording
 * lives in parallel lists in which one index means one body, so they are cleared and filled
 * together. RecordRigidbodies must come before the other calls for them to have anything to act
 * on.
 */
#include "game/course/road/RigidbodiesHandle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace game {

std::vector<platform::Rigidbody*> RigidbodiesHandle::Rigidbodies() const {
    std::vector<platform::Rigidbody*> out;
    out.reserve(rigidbodies.size());
    // Keeps the recorded order and length, so callers must expect null entries.
    for (const auto& body : rigidbodies)
        out.push_back(body.Get());
    return out;
}

void RigidbodiesHandle::RecordRigidbodies(const std::vector<platform::Rigidbody*>& content) {
    recorded = true;
    rigidbodies.clear();
    originPositions.clear();
    originRotations.clear();
    originLocalScales.clear();
    originParents.clear();
    for (platform::Rigidbody* body : content) {
        // A null body still takes a slot, with a neutral pose, to keep the indices of all the
        // lists in step.
        rigidbodies.emplace_back(body);
        platform::Transform* t = body ? body->transform() : nullptr;
        originPositions.push_back(t ? t->LocalPosition() : platform::Vector3());
        originRotations.push_back(t ? t->LocalRotation() : platform::Quaternion::identity());
        originLocalScales.push_back(t ? t->LocalScale() : platform::Vector3::one());
        originParents.emplace_back(t ? t->Parent() : nullptr);
    }
}

void RigidbodiesHandle::ResetRigidbodies(bool enableKinematic) {
    if (!recorded) return;
    for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
        platform::Rigidbody* body = rigidbodies[i].Get();
        platform::Transform* t = body ? body->transform() : nullptr;
        if (!t) continue;
        // The parent goes first, because the recorded pose is local to it; set in the other order,
        // the pose would be relative to wherever the body hung before.
        t->SetParent(originParents[i].Get(), false);
        t->SetLocalPosition(originPositions[i]);
        t->SetLocalRotation(originRotations[i]);
        t->SetLocalScale(originLocalScales[i]);
        body->Sleep();
        body->SetIsKinematic(enableKinematic);
    }
}

void RigidbodiesHandle::SettleFallen(float floorY) {
    for (const auto& ref : rigidbodies) {
        platform::Rigidbody* body = ref.Get();
        // Kinematic bodies don't fall and sleeping ones are already settled. For an element at y
        // 12, a floor kFallenDepth below it is -38, so a loose body at -40 is put to sleep.
        if (body && !body->IsKinematic() && !body->IsSleeping() && body->transform()->Position().y < floorY)
            body->Sleep();
    }
}

void RigidbodiesHandle::EnableKinematic(bool isEnable) {
    for (const auto& ref : rigidbodies)
        if (platform::Rigidbody* body = ref.Get()) body->SetIsKinematic(isEnable);
}

void RigidbodiesHandle::EnableUseGravity(bool isEnable) {
    for (const auto& ref : rigidbodies)
        if (platform::Rigidbody* body = ref.Get()) body->SetUseGravity(isEnable);
}

void RigidbodiesHandle::SetLayers(int layer) {
    for (const auto& ref : rigidbodies)
        if (platform::Rigidbody* body = ref.Get()) body->gameObject()->SetLayer(layer);
}

}  // namespace game
