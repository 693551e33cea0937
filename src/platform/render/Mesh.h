#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/engine/math/Color.h"

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace platform {

// Mesh data: positions, one triangle list (clockwise seen from the front, the engine's convention), two sets of
// texture coordinates, vertex colours, normals and tangents, and the local bounds. A renderer draws it; nothing
// here draws. Loaded from ".mesh" JSON ({"vertices": [[x, y, z], ...], "triangles": [...], "uv": [[u, v], ...]})
// or built in code.
class Mesh : public Asset {
public:
    Mesh() = default;
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    Bounds bounds;

    // The box around every vertex (empty at the origin without vertices).
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    // Tangents along +u from the uv layout, orthogonal to the normals; w is the bitangent sign.
    void RecalculateTangents();

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    // Drops every vertex attribute and triangle (bounds too).
    void Clear();
    // Vertices will change often; a renderer keeps the buffers writable.
    void MarkDynamic() { dynamic = true; }
    bool IsDynamic() const { return dynamic; }
    // Bumped by every Upload so a renderer knows when to refresh its buffers.
    void UploadMeshData() { ++version; }
    unsigned Version() const { return version; }

    static std::shared_ptr<Mesh> LoadJson(const std::string& storePath, const std::filesystem::path& file);

private:
    bool dynamic = false;
    unsigned version = 0;
};

// A ".gltf" or ".glb" file (glTF 2.0): every triangle primitive in one mesh, positions, normals, first texture
// coordinates and vertex colours, turned into the engine's left-handed axes. Throws AssetError naming the path.
std::shared_ptr<Mesh> LoadGltfMesh(const std::string& storePath, const std::filesystem::path& file);

}  // namespace platform
