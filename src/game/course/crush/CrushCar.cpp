/*
 * Dents a car's mesh where wheels press on it and restores it when the car is hidden. OnShow
 * copies the mesh's vertices, OnCrush schedules a job that deforms that copy, and OnUpdate waits
 * for the job when the interval ends and copies the result into the mesh. The job works on members
 * of this object, so the vertex copy must not be resized, cleared or freed before the job handle
 * completes. OnHide and OnDispose therefore wait first.
 */
#include "game/course/crush/CrushCar.h"

#include <algorithm>
#include <cmath>

#include "game/course/crush/CrushCarMeshInfoCacheSystem.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/math/PerlinNoise.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/GL.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace game {

void CrushCar::Describe(platform::FieldSet<CrushCar>& f) {
    f.Base<RoadElement>()
        .Field("meshFilter", &CrushCar::meshFilter)
        .Field("meshCollider", &CrushCar::meshCollider)
        .Field("minDeformRadius", &CrushCar::minDeformRadius)
        .Field("deformDepth", &CrushCar::deformDepth)
        .Field("deformDepthAttenuation", &CrushCar::deformDepthAttenuation)
        .Field("allowDeformSizeHandler", &CrushCar::allowDeformSizeHandler)
        .Field("meshUpdateInterval", &CrushCar::meshUpdateInterval)
        .Field("rigidbody", &CrushCar::rigidbody);
}

// Runs once per vertex and writes just the vertex at its index, so indices can run side by side.
void CrushCar::DeformJob::Execute(int index) {
    platform::Vector3& v = (*vertices)[static_cast<std::size_t>(index)];
    const platform::Vector3 w = objectToWorld.MultiplyPoint3x4(v);
    const float dx = w.x - crushPoint.x;
    const float dz = w.z - crushPoint.z;
    // Height is ignored, so the dent reaches vertices at any height within the radius around the
    // crush point.
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d > deformRadius) return;
    // Full depth at the centre, fading to zero at the rim. Halfway out with an attenuation of 2,
    // the factor is 0.5 squared, a quarter of deformDepth.
    const double depth =
        static_cast<double>(deformDepth) * std::pow(1.0 - static_cast<double>(d) / static_cast<double>(deformRadius),
                                                    static_cast<double>(deformDepthAttenuation));
    // Varies the dent by world position: noise of -1 leaves the vertex in place, 0 gives half the
    // depth and 1 the full depth.
    const float n = (platform::PerlinNoise::Noise(w.x, w.z) + 1.0f) * 0.5f;
    platform::Vector3 pressed = w;
    pressed.y -= static_cast<float>(depth) * n;
    const platform::Vector3 c = worldToConstrainVolumeMatrix.MultiplyPoint3x4(pressed);
    // The constraint volume is a unit cube centred on its own origin. A vertex that would end up
    // outside it keeps its old position, not a clamped one.
    if (c.x < -0.5f || c.x > 0.5f || c.y < -0.5f || c.y > 0.5f || c.z < -0.5f || c.z > 0.5f) return;
    v = worldToObject.MultiplyPoint3x4(pressed);
}

void CrushCar::OnInit() {
    RoadElement::OnInit();
    originLocalPosition = cacheTransform->LocalPosition();
    originLocalRotation = cacheTransform->LocalRotation();
    // The dent's workers start now, at load, rather than at the first crush.
    platform::JobSystem::WorkerCount();
    if (!meshFilter) return;
    meshFilterTransform = meshFilter->transform();
    // The returned index is the key for restoring the vertices in OnHide and releasing them in
    // OnDispose.
    savedMeshInfoIndex = CrushCarMeshInfoCacheSystem::GetOrCreate()->SaveMeshVertices(meshFilter->sharedMesh);
    mesh = meshFilter->mesh();
    mesh->MarkDynamic();
}

void CrushCar::OnShow() {
    RoadElement::OnShow();
    if (!mesh) return;
    deformedVertices = mesh->vertices;
    // The worker writes to this copy, so the mesh can still be drawn while a job runs. It has the
    // mesh's vertex count, which the copy back in OnUpdate relies on.
    nativeVertices.assign(deformedVertices.begin(), deformedVertices.end());
}

void CrushCar::OnCrush(platform::Vector3 crushPosition, float wheelWidth) {
    // A ring of the last four crushes: the fifth call has count 4 and overwrites slot 0. Calls
    // that make no dent are recorded too.
    recentCrushes[static_cast<std::size_t>(crushCallCount & 3)] = {crushPosition, wheelWidth};
    ++crushCallCount;
    // At most one dent per meshUpdateInterval: the first wheel of the frame wins.
    if (hasDeformJob || meshUpdateTimer > 0.0f) return;
    if (!meshFilterTransform || nativeVertices.empty()) return;
    DeformJob& job = currentDeformJob;
    // The job edits the copy in place and nothing resets it between dents, so repeated crushes add
    // up until the car is hidden.
    job.vertices = &nativeVertices;
    job.objectToWorld = platform::LocalToWorldMatrix(*meshFilterTransform);
    job.worldToObject = job.objectToWorld.Inverse();
    job.worldToConstrainVolumeMatrix = allowDeformSizeHandler
                                           ? platform::LocalToWorldMatrix(*allowDeformSizeHandler).Inverse()
                                           : platform::Matrix4x4::identity();
    job.crushPoint = crushPosition;
    // A wheel width of 0.3 with a minimum of 0.5 gives a radius of 0.6; a width of 0.2 gives 0.5.
    job.deformRadius = std::max(minDeformRadius, 2.0f * wheelWidth);
    job.deformDepth = deformDepth;
    job.deformDepthAttenuation = deformDepthAttenuation;
    hasDeformJob = true;
    platform::JobSystem::Schedule(job, static_cast<int>(nativeVertices.size()), currentDeformJobHandle);
    colliderNeedUpdate = true;
    meshUpdateTimer = meshUpdateInterval;
}

void CrushCar::OnUpdate(float elapseSeconds) {
    RoadElement::OnUpdate(elapseSeconds);
    // meshUpdateTimer runs down only past this point, so a pending dent waits while
    // isPositionMoved is false.
    if (!isPositionMoved || !hasDeformJob) return;
    meshUpdateTimer -= elapseSeconds;
    if (meshUpdateTimer <= 0.0f) {
        // The dent is due: take the job's result now, however busy the worker was, so every run shows the same.
        currentDeformJobHandle.Complete();
        std::copy(nativeVertices.begin(), nativeVertices.end(), mesh->vertices.begin());
        // Normals and bounds derive from the vertices just copied, and the upload comes last so
        // that it carries them.
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        mesh->UploadMeshData();
        hasDeformJob = false;
        ++dentCount;
    }
    if (!colliderNeedUpdate) return;
    colliderUpdateTimer -= elapseSeconds;
    if (colliderUpdateTimer > 0.0f) return;
    // At least half a second between collider refreshes: an interval of 0.1 gives 0.5, an interval
    // of 2 gives 2.
    colliderUpdateTimer = std::max(meshUpdateInterval, 0.5f);
    if (meshCollider) meshCollider->SetSharedMesh(mesh);
}

void CrushCar::OnHide() {
    RoadElement::OnHide();
    // The worker may still write the vertex copy: wait before anything touches it.
    currentDeformJobHandle.Complete();
    hasDeformJob = false;
    // Puts the saved vertices back before the normals, bounds and collider are refreshed from them
    // below.
    if (CrushCarMeshInfoCacheSystem* cache = CrushCarMeshInfoCacheSystem::Get())
        cache->ResetMeshVertices(savedMeshInfoIndex, mesh);
    if (mesh) {
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        mesh->UploadMeshData();
        if (meshCollider) meshCollider->SetSharedMesh(mesh);
    }
    deformedVertices.clear();
    // The empty copy also makes OnCrush return early until the next OnShow fills it.
    nativeVertices.clear();
    // A parked car taken back to the pool mid-dent must take dents again at its next show.
    meshUpdateTimer = 0.0f;
    colliderUpdateTimer = 0.0f;
    colliderNeedUpdate = false;
    if (rigidbody) rigidbody->Sleep();
    // Undoes whatever movement the car took while shown, so its next use starts from the pose
    // saved in OnInit.
    cacheTransform->SetLocalPosition(originLocalPosition);
    cacheTransform->SetLocalRotation(originLocalRotation);
}

void CrushCar::OnDispose() {
    RoadElement::OnDispose();
    // The job holds a pointer to nativeVertices, so it must finish before this object goes away.
    currentDeformJobHandle.Complete();
    hasDeformJob = false;
    if (savedMeshInfoIndex < 0) return;
    if (CrushCarMeshInfoCacheSystem* cache = CrushCarMeshInfoCacheSystem::Get())
        cache->ReleaseMeshInfo(savedMeshInfoIndex);
    // Marks the cache entry as given up, so a second dispose does not release it again.
    savedMeshInfoIndex = -1;
}

}  // namespace game
