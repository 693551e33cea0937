#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/course/road/RoadElement.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tasks/JobSystem.h"
#include "platform/render/Matrix4x4.h"

namespace platform {
class Mesh;
class MeshCollider;
class MeshFilter;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

// A parked car that the racing cars flatten where their wheels roll: each dent is computed by a worker job, shown
// at least meshUpdateInterval after the crush and copied into the collider at most every 0.5 s. Undented and back
// in its pose at every hide.
class CrushCar final : public RoadElement {
public:
    // Pushes the vertices near the crush point down, deepest at the point, with a noisy rim, never outside the
    // allowed box. Works on its own vertex copy only.
    struct DeformJob final : platform::IJobParallelFor {
        std::vector<platform::Vector3>* vertices = nullptr;
        platform::Matrix4x4 objectToWorld;
        platform::Matrix4x4 worldToObject;
        platform::Matrix4x4 worldToConstrainVolumeMatrix;
        platform::Vector3 crushPoint;
        float deformRadius = 0.0f;
        float deformDepth = 0.0f;
        float deformDepthAttenuation = 0.0f;

        void Execute(int index) override;
    };

    // One call of OnCrush (test aid: the last four are kept).
    struct Crush {
        platform::Vector3 crushPosition;
        float wheelWidth = 0.0f;
    };

    float DeformDepth() const { return deformDepth; }
    bool DeformJobPending() const { return hasDeformJob; }
    int DentCount() const { return dentCount; }
    int CrushCallCount() const { return crushCallCount; }
    // The k-th most recent call (0 = the last).
    const Crush& RecentCrush(int k) const {
        return recentCrushes[static_cast<std::size_t>((crushCallCount - 1 - k) & 3)];
    }
    const std::shared_ptr<platform::Mesh>& DeformedMesh() const { return mesh; }

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnDispose() override;
    void OnUpdate(float elapseSeconds) override;
    // Called by a car's wheel on the parked car, every frame, with the contact point and the wheel's width.
    void OnCrush(platform::Vector3 crushPosition, float wheelWidth);

    static void Describe(platform::FieldSet<CrushCar>& f);

private:
    platform::MeshFilter* meshFilter = nullptr;
    platform::MeshCollider* meshCollider = nullptr;
    float minDeformRadius = 0.2f;
    float deformDepth = 0.5f;
    float deformDepthAttenuation = 2.0f;
    platform::Transform* allowDeformSizeHandler = nullptr;
    float meshUpdateInterval = 0.1f;
    platform::Rigidbody* rigidbody = nullptr;

    float meshUpdateTimer = 0.0f;
    bool colliderNeedUpdate = false;
    float colliderUpdateTimer = 0.0f;
    std::shared_ptr<platform::Mesh> mesh;
    platform::Transform* meshFilterTransform = nullptr;
    std::vector<platform::Vector3> deformedVertices;
    std::vector<platform::Vector3> nativeVertices;
    DeformJob currentDeformJob;
    bool hasDeformJob = false;
    platform::JobHandle currentDeformJobHandle;
    int savedMeshInfoIndex = -1;
    platform::Vector3 originLocalPosition;
    platform::Quaternion originLocalRotation;

    int dentCount = 0;
    int crushCallCount = 0;
    std::array<Crush, 4> recentCrushes{};
};

}  // namespace game
