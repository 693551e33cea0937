#pragma once

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/render/Matrix4x4.h"

namespace platform {

class Transform;

// Immediate-mode state for drawing into render textures: the current model-view and projection with a stack to
// save them, and culling inversion for mirrored views.
class GL {
public:
    static void PushMatrix();
    // Restores the last pushed matrices; an unbalanced pop leaves them as they are.
    static void PopMatrix();
    static void LoadProjectionMatrix(const Matrix4x4& m) { state.projection = m; }
    static Matrix4x4 Projection() { return state.projection; }
    static const Matrix4x4& modelview() { return state.modelview; }
    static void SetModelview(const Matrix4x4& m) { state.modelview = m; }
    static bool invertCulling;
    // Clears the active render target.
    static void Clear(bool clearDepth, bool clearColor, Color background);
    static void ResetForTests();

private:
    struct State {
        Matrix4x4 modelview = Matrix4x4::identity();
        Matrix4x4 projection = Matrix4x4::identity();
    };
    static State state;
    static std::vector<State> stack;
};

// The local-to-world matrix of a transform, parents included.
Matrix4x4 LocalToWorldMatrix(const Transform& t);

}  // namespace platform
