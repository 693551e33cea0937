#pragma once

#include <initializer_list>

#include "platform/render/Matrix4x4.h"

namespace platform {

// A linked GL program of two shader sources; throws with the compiler's log when they do not build.
unsigned Link(const char* vertex, const char* fragment);
// Uploads a matrix uniform of the program in use (Matrix4x4 is m[row][col]; GL reads columns, so it transposes).
void SetMatrix(unsigned program, const char* name, const Matrix4x4& m);

// Points attributes 0, 1, ... of the bound vertex array at interleaved floats of the given widths, in order.
void SetFloatVertexLayout(std::initializer_list<int> widths);

}  // namespace platform
