/*
 * Builds a flat grid mesh in one pass over its rows and columns. CreateQuad settles the cell
 * counts first, then pushes vertices and uvs while AddQuad appends the triangles of each finished
 * cell. Bounds, normals and tangents come last, once the lists are full.
 */
#include "game/core/utility/MeshUtility.h"

#include <algorithm>
#include <cmath>

namespace game::Utility {

std::shared_ptr<platform::Mesh> MeshUtility::CreateQuad(platform::Vector2 gridSize, float vertexSpace,
                                                        float defaultHeight) {
    // At least one cell each way, so a grid smaller than the spacing (or a zero spacing) divides by nothing.
    int cols = vertexSpace > 0.0f ? std::max(1, static_cast<int>(std::floor(gridSize.x / vertexSpace))) : 1;
    int rows = vertexSpace > 0.0f ? std::max(1, static_cast<int>(std::floor(gridSize.y / vertexSpace))) : 1;
    // The step is worked out again from the whole cell count, so the grid spans gridSize exactly:
    // size 10 with spacing 3 gives 3 cells of about 3.33.
    float stepX = gridSize.x / static_cast<float>(cols);
    float stepZ = gridSize.y / static_cast<float>(rows);

    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices.reserve(static_cast<std::size_t>((rows + 1) * (cols + 1)));
    mesh->uv.reserve(mesh->vertices.capacity());
    mesh->triangles.reserve(static_cast<std::size_t>(rows * cols * 6));
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= cols; ++j) {
            mesh->vertices.emplace_back(static_cast<float>(j) * stepX - gridSize.x / 2.0f, defaultHeight,
                                        static_cast<float>(i) * stepZ - gridSize.y / 2.0f);
            mesh->uv.emplace_back(static_cast<float>(j) / static_cast<float>(cols),
                                  static_cast<float>(i) / static_cast<float>(rows));
            // A cell is added at its right top vertex, the last of its four to be pushed. A
            // one-cell grid calls AddQuad(0, 2, 3, 1), which appends 0, 2, 1 and 2, 3, 1.
            if (i > 0 && j > 0) {
                auto index = [cols](int r, int c) { return r * (cols + 1) + c; };
                AddQuad(index(i - 1, j - 1), index(i, j - 1), index(i, j), index(i - 1, j), &mesh->triangles);
            }
        }
    }
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return mesh;
}

void MeshUtility::AddQuad(int leftBottom, int leftTop, int rightTop, int rightBottom, std::vector<int>* triangles) {
    if (!triangles || leftBottom < 0 || leftTop < 0 || rightTop < 0 || rightBottom < 0) return;
    triangles->insert(triangles->end(), {leftBottom, leftTop, rightBottom, leftTop, rightTop, rightBottom});
}

}  // namespace game::Utility
