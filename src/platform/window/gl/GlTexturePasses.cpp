/*
 * Runs full-screen texture passes on OpenGL and keeps the GL storage behind each render texture.
 * The constructor links one program per table entry, a plain copy and a depth program, so a GL
 * context must be current by then and still be when the destructor frees them. BindTarget creates
 * or resizes a texture's framebuffer and makes it current; Blit then draws one triangle into
 * whatever framebuffer is current, with a program chosen from the material's shader and pass
 * number. Target entries are keyed by the render texture's address and stay until Forget or
 * destruction.
 */
#include "platform/window/gl/GlTexturePasses.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <utility>

#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/window/gl/GlProgram.h"

namespace platform {

namespace {

// One triangle over the whole target, from the vertex index alone.
const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The literals join with the shader body that follows, which keeps #version at the very start of
// the source, as GLSL needs. Passes share these uniform names, so one lookup routine serves them
// all; a uniform that a body doesn't use gets location -1, and GL ignores writes to it.
#define PASS_HEADER                \
    "#version 330 core\n"          \
    "in vec2 vUv;\n"               \
    "uniform sampler2D uSource;\n" \
    "uniform sampler2D uTex0;\n"   \
    "uniform sampler2D uTex1;\n"   \
    "uniform vec2 uTexel;\n"       \
    "uniform float uMaxHeight;\n"  \
    "out vec4 fragColor;\n"

const char* kCopy = PASS_HEADER "void main() { fragColor = texture(uSource, vUv); }\n";

// Dual blur: down-sampling takes the centre and four diagonal neighbours, up-sampling a ring of eight.
const char* kBlurDown = PASS_HEADER R"(
void main() {
    vec2 h = uTexel * 0.5;
    vec4 s = texture(uSource, vUv) * 4.0;
    s += texture(uSource, vUv - h);
    s += texture(uSource, vUv + h);
    s += texture(uSource, vUv + vec2(h.x, -h.y));
    s += texture(uSource, vUv - vec2(h.x, -h.y));
    fragColor = s / 8.0;
}
)";

// Four samples count once and four twice, hence the division by 12: an even area keeps its
// brightness.
const char* kBlurUp = PASS_HEADER R"(
void main() {
    vec2 h = uTexel * 0.5;
    vec4 s = texture(uSource, vUv + vec2(-h.x * 2.0, 0.0));
    s += texture(uSource, vUv + vec2(-h.x, h.y)) * 2.0;
    s += texture(uSource, vUv + vec2(0.0, h.y * 2.0));
    s += texture(uSource, vUv + vec2(h.x, h.y)) * 2.0;
    s += texture(uSource, vUv + vec2(h.x * 2.0, 0.0));
    s += texture(uSource, vUv + vec2(h.x, -h.y)) * 2.0;
    s += texture(uSource, vUv + vec2(0.0, -h.y * 2.0));
    s += texture(uSource, vUv + vec2(-h.x, -h.y)) * 2.0;
    fragColor = s / 12.0;
}
)";

// Mud heights, as the depth cameras under the mud see them: red is the height above the camera over its far
// distance, green marks where something was drawn. uTex0 is the accumulated surface.
// Where a wheel reaches below the mud's surface as it is so far.
const char* kMudTrackMask = PASS_HEADER R"(
void main() {
    vec4 c = texture(uSource, vUv);
    float surface = texture(uTex0, vUv).r;
    fragColor = vec4(c.g > 0.5 && c.r < surface ? 1.0 : 0.0, 0.0, 0.0, 1.0);
}
)";

// The rim beside this frame's tracks, added to the rim so far (uTex0); a track wipes the rim it lies on.
const char* kMudTrackMaskAdditive = PASS_HEADER R"(
void main() {
    float pressed = texture(uSource, vUv).r;
    float ring = 0.0;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785398;
        ring = max(ring, texture(uSource, vUv + vec2(cos(a), sin(a)) * uTexel * 3.0).r);
    }
    float previous = texture(uTex0, vUv).r;
    fragColor = vec4(max(previous, ring * 0.8) * (1.0 - pressed), 0.0, 0.0, 1.0);
}
)";

// The deepest surface so far: the lower of the accumulated one (uTex0) and what presses in now.
const char* kMudDepthAdditive = PASS_HEADER R"(
void main() {
    vec4 c = texture(uSource, vUv);
    vec4 a = texture(uTex0, vUv);
    fragColor = vec4(c.g > 0.5 ? min(a.r, c.r) : a.r, a.g, 0.0, 1.0);
}
)";

// The map the mud surface reads: red how deep it is pressed (metres over 0.5), green the pushed-up rim.
// uTex0 is the rim mask, uTex1 the untouched surface.
const char* kMudProtrude = PASS_HEADER R"(
void main() {
    float surface = texture(uSource, vUv).r;
    float base = texture(uTex1, vUv).r;
    float pressed = max(base - surface, 0.0) * uMaxHeight;
    float rim = pressed > 0.005 ? 0.0 : texture(uTex0, vUv).r;
    fragColor = vec4(clamp(pressed / 0.5, 0.0, 1.0), rim, 0.0, 1.0);
}
)";

// Eye space looks down negative z, so the sign is flipped to give a positive distance in front of
// the camera.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelView;
uniform mat4 uProjection;
out float vDepth;
void main() {
    vec4 eye = uModelView * vec4(aPosition, 1.0);
    vDepth = -eye.z;
    gl_Position = uProjection * eye;
}
)";

// Red is the distance as a share of uMaxDepth: 3 units with a maximum of 12 give 0.25, and
// anything farther stays at 1. Green is 1 on each drawn texel, which is what the mud passes test
// against 0.5.
const char* kDepthFragment = R"(#version 330 core
in float vDepth;
uniform float uMaxDepth;
out vec4 fragColor;
void main() { fragColor = vec4(clamp(vDepth / uMaxDepth, 0.0, 1.0), 1.0, 0.0, 1.0); }
)";

struct PassSource {
    const char* shader;
    int index;
    const char* fragment;
    // A single name belongs in the first slot, because Blit stops binding at the first slot with a
    // negative id.
    const char* textures[2];  // material texture properties bound to uTex0, uTex1
};

// Shader name and index together select an entry. A pair that isn't listed falls back to the plain
// copy in PassFor.
const PassSource kPasses[] = {
    {"Game/DualBlur", 0, kBlurDown, {}},
    {"Game/DualBlur", 1, kBlurUp, {}},
    {"Game/MudTrackMask", 0, kMudTrackMask, {"_CurrentHeightTex"}},
    {"Game/MudTrackMaskAdditive", 0, kMudTrackMaskAdditive, {"_PrevMaskTex"}},
    {"Game/MudTrackMaskProtrude", 0, kCopy, {}},
    {"Game/MudDepthAdditive", 0, kMudDepthAdditive, {"_PrevTex"}},
    {"Game/MudProtrude", 0, kMudProtrude, {"_ProtrudeMask", "_BaseHeightTex"}},
};

// Applies to the texture bound on the active unit. Targets have level 0 only, so the filter must
// be one without mipmaps, or the texture would be incomplete. Clamping stops blur and rim samples
// beyond an edge from wrapping round to the opposite side.
void TextureParameters(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

// The callback turns a material's texture into a GL name; it is kept and called during Blit, so
// whatever it captures must remain valid until then.
GlTexturePasses::GlTexturePasses(std::function<unsigned(const Texture*)> id) : textureId(std::move(id)) {
    auto locate = [](unsigned program) {
        Pass p;
        p.program = program;
        p.source = glGetUniformLocation(program, "uSource");
        p.texel = glGetUniformLocation(program, "uTexel");
        p.extra[0] = glGetUniformLocation(program, "uTex0");
        p.extra[1] = glGetUniformLocation(program, "uTex1");
        p.maxHeight = glGetUniformLocation(program, "uMaxHeight");
        return p;
    };
    copy = locate(Link(kFullScreenVertex, kCopy));
    for (const PassSource& source : kPasses) {
        Pass p = locate(Link(kFullScreenVertex, source.fragment));
        for (int i = 0; i < 2; ++i)
            if (source.textures[i]) p.textures[i] = Shader::PropertyToID(source.textures[i]);
        p.shader = source.shader;
        p.index = source.index;
        passes.push_back(p);
    }
    depthProgram = Link(kDepthVertex, kDepthFragment);
    // The core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao);
}

GlTexturePasses::~GlTexturePasses() {
    for (auto& [texture, t] : targets) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteProgram(copy.program);
    for (const Pass& p : passes)
        glDeleteProgram(p.program);
    glDeleteProgram(depthProgram);
    glDeleteVertexArrays(1, &emptyVao);
}

void GlTexturePasses::BindTarget(RenderTexture& texture) {
    // A zero or negative size becomes 1, since an attachment without area leaves the framebuffer
    // incomplete.
    const int width = std::max(texture.width, 1), height = std::max(texture.height, 1);
    // A texture seen for the first time gets an empty entry here, and its zero fbo leads into the
    // set-up below.
    Target& t = targets[&texture];
    if (!t.fbo || t.width != width || t.height != height || t.format != texture.format ||
        t.depthBits != texture.depth) {
        // The names are generated once and kept through later resizes, so an id obtained from
        // ColorOf still refers to this texture; its contents don't survive the change.
        if (!t.fbo) {
            glGenFramebuffers(1, &t.fbo);
            glGenTextures(1, &t.color);
        }
        t.width = width;
        t.height = height;
        t.format = texture.format;
        t.depthBits = texture.depth;
        glBindTexture(GL_TEXTURE_2D, t.color);
        // RG16 means 16 bits per texel, eight for each of two channels. Formats other than RG16
        // and R8 get RGBA8.
        const bool two = texture.format == RenderTextureFormat::RG16;
        const bool one = texture.format == RenderTextureFormat::R8;
        glTexImage2D(GL_TEXTURE_2D, 0,
                     two   ? GL_RG8
                     : one ? GL_R8
                           : GL_RGBA8,
                     width, height, 0,
                     two   ? GL_RG
                     : one ? GL_RED
                           : GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        TextureParameters(texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        // Any positive depth request gets the same 24-bit depth and 8-bit stencil buffer; the
        // number itself matters only for noticing a change.
        if (texture.depth > 0) {
            if (!t.depth) glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        } else if (t.depth) {
            // Depth was in use before and is no longer wanted. Zeroing the name keeps depth out of
            // the clear below and lets a later request generate a new buffer.
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
            glDeleteRenderbuffers(1, &t.depth);
            t.depth = 0;
        }
        // Fresh storage has undefined contents. The scissor box and depth mask both limit glClear,
        // so they are reset first. Zero in green also reads as "nothing drawn" in the mud passes.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClearDepth(1.0);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | (t.depth ? GL_DEPTH_BUFFER_BIT : 0));
    }
    // Runs on every call, as an unchanged target still has to become the current one.
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, width, height);
}

// Gives 0 for a texture that has never been bound as a target, and doesn't create an entry for it.
unsigned GlTexturePasses::ColorOf(const RenderTexture* texture) const {
    const auto it = targets.find(texture);
    return it != targets.end() ? it->second.color : 0;
}

// The pointer serves purely as a key and is not dereferenced; an unknown one is ignored. Without
// this, a new render texture at the same address would take over the old entry.
void GlTexturePasses::Forget(const RenderTexture* texture) {
    const auto it = targets.find(texture);
    if (it == targets.end()) return;
    glDeleteFramebuffers(1, &it->second.fbo);
    glDeleteTextures(1, &it->second.color);
    if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
    targets.erase(it);
}

// Negative pass numbers count as 0. For "Game/DualBlur", -1 and 0 give the down-sampling program,
// 1 the up-sampling one, and 2 the copy.
const GlTexturePasses::Pass& GlTexturePasses::PassFor(const Material* material, int pass) const {
    if (!material) return copy;
    for (const Pass& p : passes)
        if (p.index == std::max(pass, 0) && material->Shader() == p.shader) return p;
    return copy;
}

// "_MaxDepth" wins when a material has both properties; with neither, or no material, the scale is
// 1.
float GlTexturePasses::MaxDepthOf(const Material* material) {
    if (material && material->HasProperty("_MaxDepth")) return material->GetFloat("_MaxDepth");
    if (material && material->HasProperty("_MaxHeight")) return material->GetFloat("_MaxHeight");
    return 1.0f;
}

// The source must not be the colour texture of the bound framebuffer, as reading and writing the
// same image is undefined in GL. Depth test, blending, culling and scissor stay off afterwards, so
// later drawing has to enable what it needs.
void GlTexturePasses::Blit(unsigned source, const Material* material, int pass) {
    const Pass& p = PassFor(material, pass);
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(p.program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform1i(p.source, 0);
    // The source's texel: down-sampling reads a target twice the size of this one, up-sampling half.
    GLint w = 1, h = 1;
    // Queries the texture on the active unit, so it must come before the loop below moves to other
    // units. A 512 × 256 source gives a texel of 1/512 by 1/256; the lower limit of 1 avoids
    // dividing by zero.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    glUniform2f(p.texel, 1.0f / static_cast<float>(std::max(w, 1)), 1.0f / static_cast<float>(std::max(h, 1)));
    if (material) {
        // Turns stored heights back into metres in kMudProtrude: with a maximum of 2, a base of
        // 0.6 and a surface of 0.5 are 0.2 m apart, written as red 0.4 with no rim.
        glUniform1f(p.maxHeight, material->HasProperty("_MaxHeight") ? material->GetFloat("_MaxHeight") : 1.0f);
        // The source holds unit 0, so the extra textures go on units 1 and 2.
        for (int i = 0; i < 2 && p.textures[i] >= 0; ++i) {
            glActiveTexture(GL_TEXTURE1 + i);
            glBindTexture(GL_TEXTURE_2D, textureId(material->GetTexture(p.textures[i]).get()));
            glUniform1i(p.extra[i], 1 + i);
        }
        glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(emptyVao);
    // Vertex ids 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3). The triangle overshoots the
    // viewport, and the part inside it has vUv from 0 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace platform
