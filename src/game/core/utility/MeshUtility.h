#pragma once

#include <memory>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/render/Mesh.h"

namespace game::Utility {

class MeshUtility {
public:
    // A flat grid of gridSize (x by z) centred on the origin at height defaultHeight, with cells about
    // vertexSpace wide, uv 0..1 across it, facing up. A size smaller than one cell still gets one cell.
    static std::shared_ptr<platform::Mesh> CreateQuad(platform::Vector2 gridSize, float vertexSpace,
                                                      float defaultHeight);
    // Appends the two triangles of one grid cell; nothing when an index is negative or the list is missing.
    static void AddQuad(int leftBottom, int leftTop, int rightTop, int rightBottom, std::vector<int>* triangles);
};

}  // namespace game::Utility
