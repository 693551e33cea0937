/*
 * Builds GL programs from a vertex and a fragment source, uploads matrices and describes
 * interleaved float vertices. A source that does not compile or link ends in a runtime_error
 * carrying the driver's log, so a returned name stands for a linked program. The calls need a
 * current GL context.
 */
#include "platform/window/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

unsigned CompileShader(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

unsigned Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex), fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Still attached, the shaders are only flagged here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    return program;
}

// Matrix4x4 is m[row][col]; GL reads columns, so every upload transposes.
void SetMatrix(unsigned program, const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_TRUE, &m.m[0][0]);
}

// Takes two passes because the first pointer already needs the full stride. Widths {3, 2, 4, 1}
// give a stride of 40 bytes and offsets 0, 12, 20 and 36. The pointers refer to the
// GL_ARRAY_BUFFER bound at the time of the call.
void SetFloatVertexLayout(std::initializer_list<int> widths) {
    GLsizei stride = 0;
    for (int w : widths)
        stride += w * static_cast<GLsizei>(sizeof(float));
    GLuint index = 0;
    std::size_t offset = 0;
    for (int w : widths) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, w, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<std::size_t>(w) * sizeof(float);
        ++index;
    }
}

}  // namespace platform
