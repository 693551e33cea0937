#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace platform {

class Mesh;

template <class T>
class FieldSet;

// A collider of a triangle mesh: convex (a hull of the vertices, may move with a dynamic body) or not (the exact
// triangles, for static or kinematic geometry).
class MeshCollider : public Collider {
public:
    // Serialized fields, for object templates and scenes.
    static void Describe(FieldSet<MeshCollider>& f);
    MeshCollider();
    ~MeshCollider() override;

    bool Convex() const { return convex; }
    void SetConvex(bool value);
    // Vertices in the object's local space; `triangles` holds three vertex indices per triangle. Rebuilds the shape.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    // Takes the mesh's vertices and triangles (a copy: later edits of the mesh need another call).
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh; }
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }

protected:
    void OnEnable() override;
    std::unique_ptr<btCollisionShape> BuildShape() const override;
    bool Standalone() const override { return IsTrigger() || !convex; }

private:
    static void Check(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);
    // Out of the world while `store` changes the mesh data, the shape rebuilt, back in.
    template <class Store>
    void Replace(Store store);

    bool convex = false;
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Bullet keeps pointers into the mesh data; held here with the shape that uses it.
    mutable std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    mutable std::unique_ptr<btCollisionShape> unscaledMesh;
};

}  // namespace platform
