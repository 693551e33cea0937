/*
 * Keeps a shared list of the enabled cameras, picks the live one from it, and moves a camera
 * towards its targets. OnEnable adds a camera and gives it a fresh activation number; OnDisable
 * and the destructor take it out, so the raw pointers in the list do not outlive their objects.
 * CameraBrain asks HighestPriority and then calls UpdatePose on the result alone.
 */
#include "platform/vcam/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"

namespace platform {

void VirtualCamera::Prioritize() {
    activation = nextActivation++;
}

// Never left in the list of enabled ones, however the object went.
VirtualCamera::~VirtualCamera() {
    enabledCameras.erase(std::remove(enabledCameras.begin(), enabledCameras.end(), this), enabledCameras.end());
}

void VirtualCamera::OnEnable() {
    if (std::find(enabledCameras.begin(), enabledCameras.end(), this) == enabledCameras.end())
        enabledCameras.push_back(this);
    Prioritize();
}

void VirtualCamera::OnDisable() {
    enabledCameras.erase(std::remove(enabledCameras.begin(), enabledCameras.end(), this), enabledCameras.end());
}

VirtualCamera* VirtualCamera::HighestPriority() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : enabledCameras) {
        if (!v->IsActiveAndEnabled()) continue;
        // Enabled cameras hold distinct activation numbers, so equal priorities are still decided:
        // with priorities 10, 10 and 5 and activations 3, 7 and 9, the camera with 7 wins.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activation > best->activation))
            best = v;
    }
    return best;
}

namespace {
// Fraction of the gap closed in dt with damping time `damping` (about 99% after `damping` seconds).
float Approach(float damping, float dt) {
    // Without damping the gap closes fully even when dt is 0; with damping, a dt of 0 closes
    // nothing and the pose holds.
    if (damping <= 0.0f || dt <= 0.0f) return damping <= 0.0f ? 1.0f : 0.0f;
    // Exponential, so two steps of 0.05 s close as much as one of 0.1 s. Damping 1 and dt 0.1 give
    // 1 - exp(-0.46), about 0.37.
    return 1.0f - std::exp(-4.6f * dt / damping);
}
}  // namespace

void VirtualCamera::UpdatePose(float deltaTime, bool snap) {
    Transform* t = transform();
    Vector3 position = t->Position();
    if (Transform* target = follow.Get()) {
        const Vector3 wanted = target->Position() + followOffset;
        position = snap ? wanted : Vector3::LerpUnclamped(position, wanted, Approach(positionDamping, deltaTime));
    }
    Quaternion rotation = t->Rotation();
    if (Transform* target = lookAt.Get()) {
        const Vector3 dir = target->Position() - position;
        // The direction starts from the position just computed, not the old one. A target
        // practically at the camera gives no direction, so the rotation is kept.
        if (dir.Magnitude() > 1e-5f) {
            const Quaternion wanted = Quaternion::LookRotation(dir);
            rotation = snap ? wanted : Quaternion::Slerp(rotation, wanted, Approach(rotationDamping, deltaTime));
        }
    }
    t->SetPositionAndRotation(position, rotation);
}

}  // namespace platform

namespace platform {

void VirtualCamera::Describe(FieldSet<VirtualCamera>& f) {
    f.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("positionDamping", &VirtualCamera::positionDamping)
        .Field("rotationDamping", &VirtualCamera::rotationDamping)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

}  // namespace platform
