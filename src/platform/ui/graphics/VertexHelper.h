#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// One vertex of a UI graphic's mesh, in the graphic's local space.
struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
    Vector2 uv1;
};

// The mesh a graphic builds for the renderer: vertices and triangles. Graphics fill it in OnPopulateMesh;
// subclasses may change it afterwards (a second set of texture coordinates, an empty mesh).
class VertexHelper {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices.size()); }
    void AddVert(const UIVertex& v) { vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    UIVertex GetVertex(int i) const { return vertices.at(static_cast<std::size_t>(i)); }
    void SetVertex(int i, const UIVertex& v) { vertices.at(static_cast<std::size_t>(i)) = v; }
    // Four corners (bottom-left, top-left, top-right, bottom-right) and the two triangles of a quad.
    void AddQuad(const UIVertex (&corners)[4]) {
        const int start = CurrentVertCount();
        for (const UIVertex& v : corners)
            AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }

private:
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

}  // namespace platform
