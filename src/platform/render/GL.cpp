/*
 * Keeps the global model-view and projection pair with its save stack, passes clears on to
 * Graphics, and composes a transform's world matrix.
 */
#include "platform/render/GL.h"

#include "platform/engine/Transform.h"
#include "platform/render/Graphics.h"

namespace platform {

bool GL::invertCulling = false;
GL::State GL::state;
std::vector<GL::State> GL::stack;

void GL::PushMatrix() {
    // Culling inversion is not part of the saved state, so a push and pop leave it alone.
    stack.push_back(state);
}

void GL::PopMatrix() {
    if (stack.empty()) return;
    state = stack.back();
    stack.pop_back();
}

void GL::Clear(bool clearDepth, bool clearColor, Color) {
    Graphics::ClearRenderTarget(clearDepth, clearColor);
}

void GL::ResetForTests() {
    state = State();
    stack.clear();
    invertCulling = false;
}

Matrix4x4 LocalToWorldMatrix(const Transform& t) {
    Matrix4x4 m = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        m = Matrix4x4::TRS(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
    return m;
}

}  // namespace platform
