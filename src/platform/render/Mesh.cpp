/*
 * Derives a mesh's bounds, normals and tangents from its vertex and index arrays, and reads meshes
 * from JSON. Loading validates the rows and indices, then computes bounds and normals; tangents
 * are left for a caller to request. The arrays are public and may be edited at will, so the
 * recalculations check triangle indices again and skip bad triangles instead of failing.
 * Recalculating does not change the version counter, so edits to a mesh already in use need
 * `UploadMeshData` afterwards.
 */
#include "platform/render/Mesh.h"

#include <cmath>
#include <cstddef>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetError.h"

namespace platform {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Seeded from a real vertex, since starting at zero would stretch the box to the origin for a
    // mesh that lies away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

namespace {
// The caller guarantees that i + 2 is a valid position in `t`. The negative test comes before the
// cast, which would turn -1 into a huge unsigned value.
bool ValidTriangle(const std::vector<int>& t, std::size_t i, std::size_t n) {
    for (std::size_t k = 0; k < 3; ++k)
        if (t[i + k] < 0 || static_cast<std::size_t>(t[i + k]) >= n) return false;
    return true;
}
}  // namespace

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    // Written as i + 2 < size so that an empty list cannot wrap the unsigned subtraction, and one
    // or two leftover indices are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (!ValidTriangle(triangles, i, vertices.size())) continue;
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out of the front.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is added unnormalised: its length is twice the triangle's area, which
        // is what gives larger triangles more weight.
        normals[a] = normals[a] + n;
        normals[b] = normals[b] + n;
        normals[c] = normals[c] + n;
    }
    for (Vector3& n : normals)
        n = n.Magnitude() > 0.0f ? n.Normalized() : Vector3::zero();
}

void Mesh::RecalculateTangents() {
    // Every vertex gets a usable default first; it remains where the uv set does not match or
    // yields no direction.
    tangents.assign(vertices.size(), Vector4(1, 0, 0, 1));
    if (uv.size() != vertices.size()) return;
    if (normals.size() != vertices.size()) RecalculateNormals();
    std::vector<Vector3> tan(vertices.size(), Vector3::zero()), bitan(vertices.size(), Vector3::zero());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (!ValidTriangle(triangles, i, vertices.size())) continue;
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        Vector3 e1 = vertices[b] - vertices[a], e2 = vertices[c] - vertices[a];
        Vector2 d1 = uv[b] - uv[a], d2 = uv[c] - uv[a];
        // Twice the signed area of the triangle in uv space. Near zero the uvs are collapsed and
        // no direction can be solved from them.
        float det = d1.x * d2.y - d2.x * d1.y;
        if (std::fabs(det) < 1e-12f) continue;
        float r = 1.0f / det;
        // Solves e1 = t * d1.x + bt * d1.y and the same for e2. With e1 = (2, 0, 0), e2 = (0, 2,
        // 0), d1 = (1, 0) and d2 = (0, 1), det is 1, t is (2, 0, 0) and bt is (0, 2, 0).
        Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
        Vector3 bt = (e2 * d1.x - e1 * d2.x) * r;
        for (int v : {a, b, c}) {
            tan[v] = tan[v] + t;
            bitan[v] = bitan[v] + bt;
        }
    }
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        Vector3 n = normals[v];
        // Removes the part along the normal, as the averaged tangent need not lie in the vertex's
        // tangent plane.
        Vector3 t = tan[v] - n * Vector3::Dot(n, tan[v]);
        if (t.Magnitude() <= 0.0f) continue;
        t = t.Normalized();
        // Mirrored uvs make the summed bitangent point against n x t, which is recorded as -1.
        float w = Vector3::Dot(Vector3::Cross(n, t), bitan[v]) < 0.0f ? -1.0f : 1.0f;
        tangents[v] = Vector4(t.x, t.y, t.z, w);
    }
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    normals.clear();
    tangents.clear();
    bounds = Bounds();
    // Counts as a change, so a renderer comparing versions notices the emptied mesh. The dynamic
    // flag is kept.
    ++version;
}

namespace {
template <std::size_t N>
void ReadRows(const nlohmann::json& doc, const char* key, const std::string& path, std::vector<float>& out,
              std::size_t& rows) {
    // A missing key yields zero rows and no error. Values are appended to `out`, so a caller
    // reusing the buffer must clear it first.
    rows = 0;
    if (!doc.contains(key)) return;
    const auto& a = doc[key];
    if (!a.is_array()) throw AssetError(path + ": \"" + key + "\" must be an array");
    for (const auto& row : a) {
        if (!row.is_array() || row.size() != N)
            throw AssetError(path + ": \"" + key + "\" rows need " + std::to_string(N) + " numbers");
        for (const auto& v : row) {
            if (!v.is_number()) throw AssetError(path + ": \"" + key + "\" holds a non-number");
            out.push_back(v.get<float>());
        }
        ++rows;
    }
}
}  // namespace

std::shared_ptr<Mesh> Mesh::LoadJson(const std::string& storePath, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(storePath + ": cannot read " + file.string());
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(storePath + ": malformed JSON: " + e.what());
    }
    if (!doc.is_object()) throw AssetError(storePath + ": a mesh is a JSON object");
    auto mesh = std::make_shared<Mesh>();
    std::vector<float> f;
    std::size_t n = 0;
    ReadRows<3>(doc, "vertices", storePath, f, n);
    for (std::size_t i = 0; i < n; ++i)
        mesh->vertices.emplace_back(f[3 * i], f[3 * i + 1], f[3 * i + 2]);
    for (const char* key : {"uv", "uv2"}) {
        f.clear();
        ReadRows<2>(doc, key, storePath, f, n);
        // Zero rows means the set is absent, which is allowed; a partial set is rejected because
        // uvs are looked up by vertex index.
        if (n != 0 && n != mesh->vertices.size())
            throw AssetError(storePath + ": \"" + key + "\" needs one row per vertex");
        auto& dst = std::string(key) == "uv" ? mesh->uv : mesh->uv2;
        for (std::size_t i = 0; i < n; ++i)
            dst.emplace_back(f[2 * i], f[2 * i + 1]);
    }
    if (doc.contains("triangles")) {
        const auto& t = doc["triangles"];
        if (!t.is_array() || t.size() % 3 != 0) throw AssetError(storePath + ": \"triangles\" needs index triples");
        for (const auto& i : t) {
            // Needs the vertices already read, and tests the sign before the unsigned comparison.
            if (!i.is_number_integer() || i.get<long long>() < 0 || i.get<std::size_t>() >= mesh->vertices.size())
                throw AssetError(storePath + ": triangle index out of range");
            mesh->triangles.push_back(i.get<int>());
        }
    }
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace platform
