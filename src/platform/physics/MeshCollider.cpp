#include "platform/physics/MeshCollider.h"

#include <stdexcept>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Mesh.h"

namespace platform {

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() {
    // The world must let go of the shape before its mesh data goes.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(this);
}

void MeshCollider::SetConvex(bool value) {
    if (convex == value) return;
    convex = value;
    GeometryChanged();
}

void MeshCollider::Check(const std::vector<Vector3>& newVertices, const std::vector<int>& newTriangles) {
    if (newTriangles.size() % 3 != 0) throw std::invalid_argument("mesh triangles must come in threes");
    for (int i : newTriangles)
        if (i < 0 || static_cast<std::size_t>(i) >= newVertices.size())
            throw std::invalid_argument("mesh triangle index out of range");
}

template <class Store>
void MeshCollider::Replace(Store store) {
    // Bullet reads the vertex arrays in place: leave the world before they change.
    PhysicsWorld* w = PhysicsWorld::Current();
    bool registered = w && IsActiveAndEnabled();
    if (w) w->RemoveCollider(this);
    store();
    GeometryChanged();
    if (registered) w->MarkPending(this);
}

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    Check(newVertices, newTriangles);
    Replace([&] {
        vertices = std::move(newVertices);
        triangles = std::move(newTriangles);
    });
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    if (!sharedMesh) {
        SetMesh({}, {});
        return;
    }
    Check(sharedMesh->vertices, sharedMesh->triangles);
    // Copied into the storage already held: a dented car's refresh keeps its vertex count and allocates nothing.
    Replace([&] {
        vertices.assign(sharedMesh->vertices.begin(), sharedMesh->vertices.end());
        triangles.assign(sharedMesh->triangles.begin(), sharedMesh->triangles.end());
    });
}

void MeshCollider::OnEnable() {
    // A template sets the mesh field directly; take its data on the way into the world.
    if (sharedMesh && vertices.empty() && triangles.empty()) {
        vertices = sharedMesh->vertices;
        triangles = sharedMesh->triangles;
        GeometryChanged();
    }
    Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape() const {
    unscaledMesh.reset();
    meshInterface.reset();
    if (convex || triangles.empty()) {
        if (vertices.empty()) return std::make_unique<btEmptyShape>();
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : vertices)
            hull->addPoint(bt::ToBt(v), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.005f);
        return hull;
    }
    meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(triangles.size() / 3), const_cast<int*>(triangles.data()), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), const_cast<btScalar*>(&vertices[0].x), static_cast<int>(sizeof(Vector3)));
    auto bvh = std::make_unique<btBvhTriangleMeshShape>(meshInterface.get(), true);
    auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), btVector3(1, 1, 1));
    unscaledMesh = std::move(bvh);
    return scaled;
}

}  // namespace platform
