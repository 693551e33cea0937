/*
 * Draws the game's cameras with OpenGL into an offscreen target, then stretches that onto the
 * window and lays the interface over it. A frame runs BeginFrame, DrawCamera for the cameras, then
 * EndFrame; within a camera the shadow map comes first, then shared uniforms, meshes, particles
 * and world texts. Blits, DrawMeshNow and DrawRenderers go to a render texture instead and draw
 * nothing when none is active. GPU copies of meshes and textures are made on first use, keyed by
 * object address with a weak owner, and swept now and then by BeginFrame.
 */
#include "platform/window/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/GL.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RendererRegistry.h"
#include "platform/render/Texture2D.h"
#include "platform/window/gl/GlProgram.h"
#include "platform/window/gl/GlTexturePasses.h"
#include "platform/window/gl/GlUiPass.h"

namespace platform {

namespace {

// Has to equal the array sizes of uPointPosition, uPointColor and uPointCone in kLitFragment:
// uPointCount may reach this value, and the shader's loop indexes the arrays up to it.
constexpr int kMaxPointLights = 8;

// Mud: the height map of its tracks presses the surface in (red, metres over 0.5) and pushes a rim up (green).
#define TRACK_HEIGHT                                                                      \
    "float TrackHeight(vec3 world) {\n"                                                   \
    "    vec2 track = texture(uHeightMap, (uWorldToTexture * vec4(world, 1.0)).xy).rg;\n" \
    "    return track.g * 0.06 - track.r * 0.5;\n"                                        \
    "}\n"

// The track height is added after uModel, along world y, so mud sinks straight down however its
// object is turned. A red value of 0.1 lowers the surface by 0.05, a full green raises it by 0.06.
// vWorld and vLight come from the moved position, so light, fog and shadow are worked out for the
// pressed surface.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform int uDeform;
uniform sampler2D uHeightMap;
uniform mat4 uWorldToTexture;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vLight;
)" TRACK_HEIGHT R"(
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    if (uDeform != 0) world.y += TrackHeight(world.xyz);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    vLight = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Shadow() counts points outside the map as lit; its bias grows from 0.0015 facing the sun to
// 0.0055 at grazing angles, against a surface shading itself. Point light falls off squared: at
// half the range k is 0.5 and a quarter of the light arrives. Emission is added after the light,
// so shadows do not dim it. With fog from 10 to 50, a point 30 away is half fog; an end not beyond
// the start means no fog.
const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vLight;
uniform vec4 uBaseColor;
uniform sampler2D uTexture;
uniform vec4 uTextureST;
uniform float uWorldUv;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform vec4 uPointCone[8];
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
uniform vec3 uEmission;
uniform int uDeform;
uniform sampler2D uHeightMap;
uniform mat4 uWorldToTexture;
uniform int uReflect;
uniform sampler2D uReflection;
uniform vec2 uTargetSize;
out vec4 fragColor;
)" TRACK_HEIGHT R"(
float Shadow(vec3 n) {
    if (uShadows == 0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = 0.0015 + 0.004 * (1.0 - max(dot(n, -uSunDirection), 0.0));
    return texture(uShadowMap, vec3(p.xy, p.z - bias));
}
void main() {
    vec2 uv = uWorldUv > 0.0 ? vec2(vWorld.x, vWorld.z) / uWorldUv : vUv;
    vec4 albedo = uBaseColor * vColor * texture(uTexture, uv * uTextureST.xy + uTextureST.zw);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    if (uDeform != 0) {
        // Mud: the normal follows the slopes of the tracks pressed into it, so their walls and rims take the light.
        const float e = 0.15;
        float dx = TrackHeight(vWorld + vec3(e, 0.0, 0.0)) - TrackHeight(vWorld - vec3(e, 0.0, 0.0));
        float dz = TrackHeight(vWorld + vec3(0.0, 0.0, e)) - TrackHeight(vWorld - vec3(0.0, 0.0, e));
        n = normalize(n + vec3(-dx, 0.0, -dz) / (2.0 * e) * n.y);
    }
    float sun = max(dot(n, -uSunDirection), 0.0) * Shadow(n);
    vec3 light = uAmbient + uSunColor * sun;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPosition[i].xyz - vWorld;
        float range = uPointPosition[i].w;
        float k = clamp(1.0 - length(d) / range, 0.0, 1.0);
        // Spot lights: full inside the inner part of the cone, fading out to its edge (w: cos of the half angle;
        // below -1 for point lights, which shine all round).
        vec4 cone = uPointCone[i];
        float spot = cone.w < -1.5 ? 1.0
                   : smoothstep(cone.w, min(1.0, cone.w + 0.05 + 0.2 * (1.0 - cone.w)), dot(-normalize(d), cone.xyz));
        light += uPointColor[i] * k * k * spot * max(dot(n, normalize(d)), 0.0);
    }
    if (uDeform != 0) {
        // Tracks are darker and wetter, the pushed-up rim lighter.
        vec2 track = texture(uHeightMap, (uWorldToTexture * vec4(vWorld, 1.0)).xy).rg;
        albedo.rgb *= (1.0 - 0.45 * clamp(track.r * 8.0, 0.0, 1.0)) * (1.0 + 0.3 * track.g);
    }
    vec3 color = albedo.rgb * light + uEmission;
    // Water: the mirrored view, drawn for this very screen, at this pixel.
    if (uReflect != 0) color = mix(color, texture(uReflection, gl_FragCoord.xy / uTargetSize).rgb, 0.6);
    float distance = length(vWorld - uCameraPosition);
    float fog = uFog.y > uFog.x ? clamp((distance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    fragColor = vec4(mix(color, uFogColor, fog), albedo.a);
}
)";

// Shared by the shadow and the mask program. Position sits at location 0 as in the lit shader, so
// the vertex arrays made by Upload serve here too.
const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Empty because the shadow framebuffer has no colour attachment; the depth is written without the
// shader's help.
const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// A flat colour without light, fog or texture, so a mask pixel holds exactly the value DrawMask
// asked for.
const char* kMaskFragment = R"(#version 330 core
uniform vec4 uBaseColor;
out vec4 fragColor;
void main() { fragColor = uBaseColor; }
)";

// Particles: one quad per particle, corners expanded in view space so they always face the camera.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSize;
uniform mat4 uView;
uniform mat4 uProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vec4 center = uView * vec4(aCenter, 1.0);
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uProjection * (center + vec4(aCorner * aSize, 0.0, 0.0));
}
)";

// Fades the square into a soft round dot: corners lie at ±0.5, so r is 1 in the centre, 0 at the
// middle of an edge, and clamped to 0 out in the corners.
const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    float r = 1.0 - clamp(length(vCorner) * 2.0, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * r);
}
)";

// Transpose of the inverse of the upper 3×3 (normals under non-uniform scale), row-major for upload.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    // The transpose happens in the swapped indices below. A model stretched by 2 along x yields
    // 0.5 for the normal's x, which keeps it perpendicular to the surface; the fragment shader
    // restores the length.
    const Matrix4x4 inverse = model.Inverse();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r * 3 + c] = inverse.m[c][r];
}

// The six planes of a view-projection (left, right, bottom, top, near, far), pointing inwards.
struct Frustum {
    // A point p lies on the inner side of a plane when x*p.x + y*p.y + z*p.z + w is not negative.
    // The planes are not normalised, which is enough for Sees, as it uses just the sign.
    Vector4 planes[6];
    explicit Frustum(const Matrix4x4& m) {
        const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
        // GL keeps a point when -w <= x <= w, and likewise for y and z. Written as w + x >= 0 and
        // w - x >= 0, these are the sums and differences of matrix rows. The near plane r3 + r2
        // relies on GL's depth range of -w to w.
        const Vector4 rows[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
        for (int i = 0; i < 6; ++i)
            planes[i] = rows[i];
    }
    // Whether a world box (centre, half extents) may be seen.
    bool Sees(Vector3 c, Vector3 e) const {
        // The planes are tested one by one, so a box beyond a corner of the view can still pass.
        // That costs a needless draw but does not lose a visible mesh.
        for (const Vector4& p : planes) {
            const float distance = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
            // How far the box extends towards the inside, measured along the plane's normal. For
            // the plane x >= -1 and a centre at x = -3, the distance is -2: a half width of 1
            // leaves the box outside, one of 2.5 brings part of it in.
            const float reach = std::fabs(p.x) * e.x + std::fabs(p.y) * e.y + std::fabs(p.z) * e.z;
            if (distance + reach < 0.0f) return false;
        }
        return true;
    }
};

// Where the camera's view comes from; a mirrored view's eye lies under the water, not at its transform.
Vector3 EyeOf(const Camera& camera) {
    // The origin of camera space, taken to the world, is the eye by definition, whatever matrix
    // the camera was given.
    return camera.cameraToWorldMatrix().MultiplyPoint(Vector3::zero());
}

const std::string kReflectionMap = "_ReflectionMap";
const std::string kFinalHeightTex = "_FinalHeightTex";
const std::string kWorldToTextureMat = "_WorldToTextureMat";
const std::string kDeformOn = "_DEFORM_ON";

// Layers outside 0 to 31 belong to no mask, and the range check also keeps the shift defined. The
// unsigned cast lets bit 31 be tested like the others. Mask 5 holds layers 0 and 2.
bool InMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

// The layers a base camera draws world texts of: its own and those of the enabled overlays on its stack.
int WorldTextLayers(const Camera& base) {
    // A base mask of 1 with an enabled overlay of mask 32 gives 33. Empty references, disabled
    // cameras and stacked cameras that are not overlays add nothing.
    int mask = base.cullingMask;
    for (const ObjectRef<Camera>& ref : base.cameraStack)
        if (const Camera* overlay = ref.Get();
            overlay && overlay->IsActiveAndEnabled() && overlay->renderType == CameraRenderType::Overlay)
            mask |= overlay->cullingMask;
    return mask;
}

const std::string kBaseColor = "_BaseColor";
const std::string kColor = "_Color";
const std::string kBaseMap = "_BaseMap";
const std::string kMainTex = "_MainTex";
const std::string kWorldUv = "_WorldUV";
const std::string kEmission = "_EmissionColor";

// _BaseColor wins over _Color. White is the fallback because the shader multiplies by this colour,
// which then leaves texture and vertex colours as they are.
Color MaterialColor(const Material& m) {
    if (m.HasProperty(kBaseColor)) return m.GetColor(kBaseColor);
    if (m.HasProperty(kColor)) return m.GetColor(kColor);
    return Color::white();
}

// _BaseMap wins over _MainTex. A texture of another kind than Texture2D comes out null, which
// TextureOf answers with the white texture.
std::shared_ptr<Texture2D> MaterialTexture(const Material& m) {
    std::shared_ptr<Texture> t = m.GetTexture(kBaseMap);
    if (!t) t = m.GetTexture(kMainTex);
    return std::dynamic_pointer_cast<Texture2D>(t);
}

// Unity-style linear particles: a spread from the emitter by pseudo-random direction per particle slot.
Vector3 Scatter(std::size_t i) {
    // Mixes the bits so that neighbouring inputs land far apart, then maps the low 16 bits to 0 to
    // 1, both ends included.
    auto hash = [](std::uint32_t x) {
        x ^= x >> 16;
        x *= 0x7feb352du;
        x ^= x >> 15;
        x *= 0x846ca68bu;
        x ^= x >> 16;
        return static_cast<float>(x & 0xffffu) / 65535.0f;
    };
    // Seeds are spaced by three so that slots do not share inputs: slot 0 hashes 1 and 2, slot 1
    // hashes 4 and 5. A slot gets the same direction in each frame, which is why none has to be
    // stored with the particle.
    const auto s = static_cast<std::uint32_t>(i * 3u + 1u);
    // z runs from 0.2 to 1 and becomes the y of the result, so particles leave upwards in the
    // emitter's own space, not sideways or down. r completes the vector to unit length, so the
    // speed alone decides how far a particle gets.
    const float a = hash(s) * 6.2831853f, z = hash(s + 1u) * 0.8f + 0.2f, r = std::sqrt(1.0f - z * z);
    return {r * std::cos(a), z, r * std::sin(a)};
}

}  // namespace

// Needs a current GL context. A scene program that does not build throws out of the constructor,
// since nothing could be drawn without it.
GlRenderer::GlRenderer() {
    litProgram = Link(kLitVertex, kLitFragment);
    shadowProgram = Link(kShadowVertex, kShadowFragment);
    particleProgram = Link(kParticleVertex, kParticleFragment);
    maskProgram = Link(kShadowVertex, kMaskFragment);
    // Uniform locations are fixed once a program is linked, so they are looked up here and not for
    // each mesh.
    litSlots = SlotsOf(litProgram);
    shadowSlots = SlotsOf(shadowProgram);
    maskSlots = SlotsOf(maskProgram);
    // The passes know textures as engine objects and ask back here for their GL names. The
    // callback holds this renderer's address, so the renderer must outlive the passes and stay
    // where it is.
    passes = std::make_unique<GlTexturePasses>([this](const Texture* t) { return TextureId(t); });
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps; with just level 0 uploaded the texture would
    // be incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleVbo);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    // The vertex array remembers buffer and layout, so DrawParticles merely refills the buffer.
    // Ten floats make a vertex, the number DrawParticles divides by.
    SetFloatVertexLayout({3, 2, 4, 1});  // position, uv, colour, size
    glBindVertexArray(0);
    // The scratch vectors are cleared but keep their memory, so a mesh upload within this room
    // allocates nothing. 65536 floats hold 5461 mesh vertices of 12 floats.
    vertexScratch.reserve(1 << 16);
    indexScratch.reserve(1 << 16);
    particleScratch.reserve(1 << 14);
    // Meshes first drawn mid-race (a splash, the finish) take entries made here.
    spareMeshes.Fill(meshes, 64, 4096, [](GpuMesh&) {});
    // Unlike the scene programs, the interface may fail: ui then stays null, and the places that
    // use it test for that.
    try {
        ui = std::make_unique<GlUiPass>([this](const std::shared_ptr<Texture2D>& t) { return TextureOf(t); },
                                        [this](const RenderTexture* t) { return passes->ColorOf(t); });
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string(e.what()) + "; the interface is not drawn");
    }
}

// Counts since the last BeginFrame, with the interface's own count added. The meshes drawn by
// DrawMask are not included.
int GlRenderer::DrawCalls() const {
    return drawCalls + (ui ? ui->DrawCalls() : 0);
}

// The GL context must still be current here, since the names below are given back through it.
GlRenderer::~GlRenderer() {
    // The interface goes before the passes because its callback reads render textures through
    // them, and both go before the textures their callbacks look up.
    ui.reset();
    passes.reset();
    // These three come into being with the first DrawImmediate, which may not have happened.
    if (immediateVao) {
        glDeleteVertexArrays(1, &immediateVao);
        glDeleteBuffers(1, &immediateVbo);
        glDeleteBuffers(1, &immediateEbo);
    }
    // Entries that BeginFrame swept hold no GL names any more, so nothing is deleted twice.
    for (auto& [key, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [key, t] : textures)
        glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &whiteTexture);
    glDeleteVertexArrays(1, &particleVao);
    glDeleteBuffers(1, &particleVbo);
    if (target.fbo) {
        glDeleteFramebuffers(1, &target.fbo);
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
    }
    if (shadowFbo) {
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowDepth);
    }
    glDeleteProgram(litProgram);
    glDeleteProgram(shadowProgram);
    glDeleteProgram(particleProgram);
    glDeleteProgram(maskProgram);
}

// Keeps the GL names and gives them new storage when size or colour format changes. The new
// storage has undefined contents, so the caller must clear it; BeginFrame does. On the early
// return nothing is bound, which is why BeginFrame binds the framebuffer itself.
void GlRenderer::EnsureTarget(int width, int height, bool hdr) {
    if (target.fbo && target.width == width && target.height == height && target.hdr == hdr) return;
    if (!target.fbo) {
        glGenFramebuffers(1, &target.fbo);
        glGenTextures(1, &target.color);
        glGenRenderbuffers(1, &target.depth);
    }
    target.width = width;
    target.height = height;
    target.hdr = hdr;
    glBindTexture(GL_TEXTURE_2D, target.color);
    // Half floats keep colours above 1 until the blit to the window; eight bits cut them off at 1
    // as they are drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, hdr ? GL_RGBA16F : GL_RGBA8, width, height, 0, GL_RGBA,
                 hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    // Depth and stencil share one packed format, which has to go to the combined attachment point
    // below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
}

// Does nothing while the size stays the same, so the depth texture is allocated once and redrawn
// for each camera that casts shadows.
void GlRenderer::EnsureShadowMap(int size) {
    if (shadowFbo && shadowSize == size) return;
    if (!shadowFbo) {
        glGenFramebuffers(1, &shadowFbo);
        glGenTextures(1, &shadowDepth);
    }
    shadowSize = size;
    glBindTexture(GL_TEXTURE_2D, shadowDepth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // uShadowMap is a sampler2DShadow, which needs comparison switched on. A lookup then returns 1
    // where the given depth is at most the stored one, meaning lit, and 0 behind a caster, rather
    // than the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth, 0);
    // There is no colour attachment, so drawing to and reading from colour are switched off; some
    // drivers count the framebuffer as incomplete otherwise.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

// Starts a frame: it resets the counters, sizes and clears the offscreen target, and sweeps dead
// GPU copies now and then. It must run before DrawCamera, which relies on target being there.
void GlRenderer::BeginFrame(int width, int height) {
    ++frame;
    drawCalls = 0;
    // A window of zero size still gets one pixel, since a framebuffer with an empty attachment is
    // incomplete.
    windowWidth = std::max(1, width);
    windowHeight = std::max(1, height);
    // The scene may be drawn smaller than the window: 1280 by 720 at a scale of 0.75 gives a
    // target of 960 by 540. Scales below 0.25 are raised to it and those above 1 are cut.
    const float scale = std::clamp(RenderPipeline::RenderScale(), 0.25f, 1.0f);
    EnsureTarget(std::max(1, static_cast<int>(std::lround(windowWidth * scale))),
                 std::max(1, static_cast<int>(std::lround(windowHeight * scale))), RenderPipeline::SupportsHDR());
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, target.width, target.height);
    // glClear obeys the scissor box and the depth mask, so both are reset first; a leftover from
    // earlier drawing would keep part of the old picture or the old depth.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Meshes and textures whose owners are gone give their GPU memory back now and then, not every frame.
    if (frame % 300 == 0) {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.owner.expired()) {
                glDeleteVertexArrays(1, &it->second.vao);
                glDeleteBuffers(1, &it->second.vbo);
                glDeleteBuffers(1, &it->second.ebo);
                // Blanked before it goes back to the spares: an entry with vao 0 tells Upload to
                // make new GL names, whereas old numbers would point at deleted objects.
                it->second = GpuMesh{};
                it = spareMeshes.Release(meshes, it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                glDeleteTextures(1, &it->second.id);
                // erase returns the following entry, so the loop advances just in the other
                // branch.
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Ends the scene's part of the frame. Cameras drawn to the frame after this call would land in the
// offscreen target and miss the window.
void GlRenderer::EndFrame() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit is clipped by the scissor box of the framebuffer it writes to, so a box left on would
    // cut the picture.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowWidth, windowHeight);
    // The linear filter smooths the stretch from the scaled target to the window size. Only colour
    // is copied, as the window needs no depth from the scene.
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Drawn after the blit and at the window's own size, so texts and buttons stay sharp when the
    // scene is rendered smaller.
    if (ui) ui->Draw(windowWidth, windowHeight);
}

// Gives the window's picture as RGBA with the top row first. It has to be called after EndFrame
// and before the buffers are swapped, because the back buffer's contents are undefined after a
// swap.
void GlRenderer::ReadBackBuffer(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    width = windowWidth;
    height = windowHeight;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;  // the picture is opaque whatever the window's alpha holds
    // GL reads rows from the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps rows from both ends towards the middle. With height 5 rows 0 and 4 and rows 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
}

// Returns the mesh's GPU copy, rebuilding it in full when the mesh is new or its version has moved
// on. Code that changes a mesh must therefore change its version, or the old shape keeps being
// drawn. The mesh must not be null, which DrawableMesh sees to for the callers here.
const GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<Mesh>& mesh) {
    bool fresh = false;
    GpuMesh& gpu = spareMeshes.Acquire(meshes, mesh.get(), fresh)->second;
    // Entries are keyed by address, and a new mesh can be placed where a dead one lay, even with
    // the same version number. The weak owner tells the two apart.
    const bool stale = gpu.owner.expired() || gpu.owner.lock().get() != mesh.get();
    if (gpu.vao && !stale && gpu.version == mesh->Version()) return &gpu;
    // A stale entry keeps its names and merely gets new contents.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    gpu.owner = mesh;
    gpu.version = mesh->Version();
    const std::size_t n = mesh->vertices.size();
    vertexScratch.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 p = mesh->vertices[i];
        // Vertices beyond the end of a shorter attribute array get defaults: a normal pointing up,
        // white, and uv zero. White leaves the material's colour unchanged when multiplied.
        const Vector3 nn = i < mesh->normals.size() ? mesh->normals[i] : Vector3(0, 1, 0);
        const Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::white();
        const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2();
        for (float v : {p.x, p.y, p.z, nn.x, nn.y, nn.z, c.r, c.g, c.b, c.a, uv.x, uv.y})
            vertexScratch.push_back(v);
    }
    indexScratch.clear();
    for (int t : mesh->triangles)
        indexScratch.push_back(static_cast<unsigned>(t));
    gpu.indexCount = static_cast<int>(indexScratch.size());
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch.size() * sizeof(float)), vertexScratch.data(),
                 mesh->IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    // The element buffer binding is stored in the vertex array, so this must come while gpu.vao is
    // bound. DrawGpuMesh can then draw by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexScratch.size() * sizeof(unsigned)),
                 indexScratch.data(), GL_STATIC_DRAW);
    // Twelve floats, or 48 bytes, per vertex, in the order pushed above and at the locations
    // kLitVertex declares; a change in one of the three places needs the others changed too.
    SetFloatVertexLayout({3, 3, 4, 2});  // position, normal, colour, uv
    glBindVertexArray(0);
    return &gpu;
}

// Uploads a texture on first use and returns its GL name; null gives white. While the same object
// lives, the cached copy is returned without looking at its pixels again.
unsigned GlRenderer::TextureOf(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return whiteTexture;
    GpuTexture& gpu = textures[texture.get()];
    // As with meshes, the address alone is not enough, because a new texture may sit where an old
    // one was freed. In that case the GL name is kept and the image replaced.
    if (gpu.id && gpu.owner.lock().get() == texture.get()) return gpu.id;
    const std::vector<std::uint8_t>& pixels = texture->Pixels();
    if (!gpu.id) glGenTextures(1, &gpu.id);
    gpu.owner = texture;
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Without pixels the texture shows as white. One texel is its own complete mipmap chain, so
    // the mipmap filter chosen below still works.
    if (pixels.empty()) {
        const unsigned char white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    const bool point = texture->filterMode == FilterMode::Point;
    // Point filtering skips the mipmaps, which keeps hard texel edges at any distance. The linear
    // case depends on the mipmaps generated above.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture->wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                       : texture->wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                      : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gpu.id;
}

// Picks the directional light for a camera: the first in its own scene, else the first in another
// scene, else null. With casting set, lights without shadows are passed over.
const Light* GlRenderer::SunOf(const Camera& camera, bool casting) {
    // Two scenes may be loaded at once (the garage beside the race): a scene's own sun wins over another's.
    const Scene* scene = camera.gameObject() ? camera.gameObject()->scene() : nullptr;
    const Light* any = nullptr;
    for (const Light* l : Light::EnabledLights()) {
        if (l->type != LightType::Directional || !l->IsActiveAndEnabled()) continue;
        if (casting && l->shadows == LightShadows::None) continue;
        if (l->gameObject() && l->gameObject()->scene() == scene) return l;
        if (!any) any = l;
    }
    return any;
}

// The sky is one flat colour: the skybox material's when there is one, otherwise the camera's
// background. DrawCamera also uses it as the fog colour, so distant meshes fade into the
// background without an edge.
Color GlRenderer::SkyColor(const Camera& camera) const {
    if (camera.clearFlags == CameraClearFlags::Skybox && RenderSettings::skybox)
        return MaterialColor(*RenderSettings::skybox);
    return camera.backgroundColor;
}

// Draws the depth map seen from the sun for this camera. An early return leaves shadowsThisCamera
// false, and the lit shader then counts everything as in the sun.
void GlRenderer::RenderShadows(Camera& camera) {
    shadowsThisCamera = false;
    const float distance = RenderPipeline::ShadowDistance();
    if (distance <= 0.0f || !camera.renderShadows || camera.renderType != CameraRenderType::Base) return;
    bool drawsMeshes = false;
    // A camera whose layers hold no enabled mesh renderer, such as one that shows just interface
    // or particles, is spared the pass.
    for (Behaviour* b : RendererRegistry::Enabled(RenderKind::Mesh))
        if (b->gameObject() && InMask(camera.cullingMask, b->gameObject()->Layer())) {
            drawsMeshes = true;
            break;
        }
    if (!drawsMeshes) return;
    const Light* sun = SunOf(camera, true);
    if (!sun) return;
    // An orthographic box around the part of the view within the shadow distance, seen from the sun.
    const Transform* eye = camera.transform();
    const Vector3 forward = eye->Rotation() * Vector3(0, 0, 1);
    const Vector3 centre = eye->Position() + forward * (distance * 0.5f);
    const Vector3 toward = sun->transform()->Rotation() * Vector3(0, 0, 1);
    // With a shadow distance of 50 the centre lies 25 ahead of the eye, the radius is 30, and the
    // light's eye stands 90 behind the centre. The depth range ends at 180, so the centre falls in
    // its middle and casters between the sun and the view are caught too.
    const float radius = distance * 0.6f;
    const Vector3 position = centre - toward * (radius * 3.0f);
    // The sun's transform looks along +z, while GL's view space looks along -z; the scale of -1
    // turns one into the other.
    const Matrix4x4 view =
        Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(position, sun->transform()->Rotation(), Vector3::one()).Inverse();
    lightViewProjection = Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.1f, radius * 6.0f) * view;
    // 1024 texels span twice the radius, so at a distance of 50 one texel covers about 0.06 units.
    EnsureShadowMap(1024);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(shadowProgram);
    // Culls against the sun's box and not the camera's view, so a mesh behind the viewer can still
    // throw its shadow into the picture.
    DrawMeshes(camera, lightViewProjection, true);
    shadowsThisCamera = true;
}

// Sets what stays the same for the camera's meshes; the values that differ per mesh follow in
// SetDrawUniforms and SetRenderTextureInputs. RenderShadows must have run before, since its matrix
// and its flag are read here, and so must the choice of target, whose size goes into uTargetSize.
void GlRenderer::SetCameraUniforms(const Camera& camera, const Matrix4x4& viewProjection, const Color& fog) {
    glUseProgram(litProgram);
    SetMatrix(litProgram, "uViewProjection", viewProjection);
    SetMatrix(litProgram, "uLightViewProjection", lightViewProjection);
    glUniform1i(glGetUniformLocation(litProgram, "uTexture"), 0);
    // The samplers get units of their own even when unused: GL refuses to draw when a shadow
    // sampler and a plain one point at the same unit. Unit 0 is the surface, 1 the shadow map, 2
    // the height map and 3 the reflection.
    glUniform1i(glGetUniformLocation(litProgram, "uShadowMap"), 1);
    glUniform1i(glGetUniformLocation(litProgram, "uShadows"), shadowsThisCamera ? 1 : 0);
    glUniform1i(glGetUniformLocation(litProgram, "uHeightMap"), 2);
    glUniform1i(glGetUniformLocation(litProgram, "uReflection"), 3);
    glUniform2f(glGetUniformLocation(litProgram, "uTargetSize"), static_cast<float>(targetWidth),
                static_cast<float>(targetHeight));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowsThisCamera ? shadowDepth : 0);
    // Back to unit 0, because SetDrawUniforms binds a mesh's texture to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    const Vector3 eye = EyeOf(camera);
    glUniform3f(glGetUniformLocation(litProgram, "uCameraPosition"), eye.x, eye.y, eye.z);
    glUniform3f(glGetUniformLocation(litProgram, "uFogColor"), fog.r, fog.g, fog.b);
    // The end is held within the far plane, so that meshes have faded completely before the plane
    // cuts them off. Without fog both values are 0, which fails the shader's test for an end
    // beyond the start.
    if (RenderSettings::fog)
        glUniform2f(glGetUniformLocation(litProgram, "uFog"), RenderSettings::fogStartDistance,
                    std::min(RenderSettings::fogEndDistance, camera.farClipPlane));
    else
        glUniform2f(glGetUniformLocation(litProgram, "uFog"), 0.0f, 0.0f);
    const Color ambient = RenderSettings::ambientLight;
    glUniform3f(glGetUniformLocation(litProgram, "uAmbient"), ambient.r, ambient.g, ambient.b);
    // The sun (or moon) lights the camera's scene; point and spot lights add up to a handful.
    Vector3 sunDirection(0.3f, -1.0f, 0.4f);
    // Black is what stands for no sun; the direction above then has no effect but must have a
    // length, as it is normalised below.
    Color sunColor(0, 0, 0, 1);
    if (const Light* sun = SunOf(camera, false)) {
        sunDirection = sun->transform()->Rotation() * Vector3(0, 0, 1);
        sunColor = sun->color * sun->intensity;
    }
    int points = 0;
    float pointPositions[kMaxPointLights * 4];
    float pointColors[kMaxPointLights * 3];
    float pointCones[kMaxPointLights * 4];
    for (const Light* l : Light::EnabledLights()) {
        // The first eight active point and spot lights in the list's order are taken, not the
        // nearest; further ones do not shine.
        if (!l->IsActiveAndEnabled() || points >= kMaxPointLights) continue;
        if (l->type != LightType::Point && l->type != LightType::Spot) continue;
        const Vector3 p = l->transform()->Position();
        pointPositions[points * 4 + 0] = p.x;
        pointPositions[points * 4 + 1] = p.y;
        pointPositions[points * 4 + 2] = p.z;
        // The shader divides by the range, so zero must not reach it.
        pointPositions[points * 4 + 3] = std::max(l->range, 0.01f);
        pointColors[points * 3 + 0] = l->color.r * l->intensity;
        pointColors[points * 3 + 1] = l->color.g * l->intensity;
        pointColors[points * 3 + 2] = l->color.b * l->intensity;
        const Vector3 forward = l->transform()->Rotation() * Vector3(0, 0, 1);
        // spotAngle is the full opening in degrees, so 60 gives a half angle of 30 and a cosine of
        // about 0.866. The clamp keeps the cone between a thin ray and just under a half space.
        const float halfAngle = std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * 3.14159265f / 180.0f;
        pointCones[points * 4 + 0] = forward.x;
        pointCones[points * 4 + 1] = forward.y;
        pointCones[points * 4 + 2] = forward.z;
        // No cosine goes below -1, so -2 can mark a point light; the shader tests for values under
        // -1.5 and skips the cone.
        pointCones[points * 4 + 3] = l->type == LightType::Spot ? std::cos(halfAngle) : -2.0f;
        ++points;
    }
    const Vector3 d = sunDirection.Normalized();
    glUniform3f(glGetUniformLocation(litProgram, "uSunDirection"), d.x, d.y, d.z);
    glUniform3f(glGetUniformLocation(litProgram, "uSunColor"), sunColor.r, sunColor.g, sunColor.b);
    glUniform1i(glGetUniformLocation(litProgram, "uPointCount"), points);
    if (points > 0) {
        glUniform4fv(glGetUniformLocation(litProgram, "uPointPosition"), points, pointPositions);
        glUniform3fv(glGetUniformLocation(litProgram, "uPointColor"), points, pointColors);
        glUniform4fv(glGetUniformLocation(litProgram, "uPointCone"), points, pointCones);
    }
}

// Draws one camera from shadows to world texts. A camera painted over another's picture must come
// later, since nothing here sorts cameras.
void GlRenderer::DrawCamera(Camera& camera) {
    if (camera.rendererIndex != 0) return;  // its renderer's features drew what it shows
    // Has to come before the target is bound, because it binds the shadow framebuffer and sets a
    // viewport of its own.
    RenderShadows(camera);
    // A camera with a render texture (a water's mirrored view) draws into it, the others into the frame.
    RenderTexture* texture = camera.targetTexture.get();
    if (texture)
        passes->BindTarget(*texture);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    // Also the size behind uTargetSize, by which the water shader turns a pixel into a place in
    // the reflection; it must be that of the target bound here.
    targetWidth = texture ? std::max(texture->width, 1) : target.width;
    targetHeight = texture ? std::max(texture->height, 1) : target.height;
    const Rect r = camera.rect;
    // The rect is in fractions of the target. A right half of (0.5, 0, 0.5, 1) on 960 by 540
    // becomes x 480, width 480 and height 540. A rect of no size still gets one pixel.
    const int x = static_cast<int>(std::lround(r.x * targetWidth)),
              y = static_cast<int>(std::lround(r.y * targetHeight));
    const int w = std::max(1, static_cast<int>(std::lround(r.width * targetWidth)));
    const int h = std::max(1, static_cast<int>(std::lround(r.height * targetHeight)));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box, which therefore confines the clears
    // to this camera's part of the target.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color sky = SkyColor(camera);
    const bool base = camera.renderType == CameraRenderType::Base;
    if (base && (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor)) {
        // A view for a form keeps its background's alpha (transparent around the model); the frame is opaque.
        const bool keepAlpha = texture && camera.clearFlags == CameraClearFlags::SolidColor;
        glClearColor(sky.r, sky.g, sky.b, keepAlpha ? sky.a : 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags != CameraClearFlags::Nothing) {
        // An overlay, or a base camera that clears just depth, keeps the colours drawn so far.
        // With fresh depth its meshes then cover them, however near the earlier ones were.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // A camera without layers has done its work by clearing.
    if (camera.cullingMask == 0) return;

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 projection = camera.projectionMatrix();
    const Matrix4x4 viewProjection = projection * view;

    SetCameraUniforms(camera, viewProjection, sky);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Two-sided: low-poly content is not always closed, and the shader lights back faces from their own side.
    // The engine's front faces wind clockwise on the screen (its view keeps x right and y up).
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Opaque meshes come first, so their depth is there to hide the particles and world texts
    // behind them.
    DrawMeshes(camera, viewProjection, false);
    DrawParticles(camera, view, projection);
    // World texts are part of the world: a base camera draws them over its opaque scene, depth tested, for its
    // layers and those of the overlays on its stack (the name billboards hang on the interface's layer, whose
    // camera would otherwise draw them over everything from a view of its own).
    if (ui && base) ui->DrawWorldTexts(WorldTextLayers(camera), viewProjection);
}

// Both switches are set for every mesh, on or off, because uniforms keep their value: a plain mesh
// drawn after mud would otherwise be pressed in as well. The lit program must be in use.
void GlRenderer::SetRenderTextureInputs(const Material* material, const DrawSlots& slots) {
    // Mud deforms by its height map while the quality level lets it.
    unsigned heightMap = 0;
    if (material && material->IsKeywordEnabled(kDeformOn))
        heightMap = passes->ColorOf(dynamic_cast<const RenderTexture*>(material->GetTexture(kFinalHeightTex).get()));
    glUniform1i(slots.deform, heightMap ? 1 : 0);
    if (heightMap) {
        const Matrix4x4 m = material->GetMatrix(kWorldToTextureMat);
        glUniformMatrix4fv(slots.worldToTexture, 1, GL_TRUE, &m.m[0][0]);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, heightMap);
    }
    // Water mirrors the scene where a reflection was rendered for it.
    unsigned reflection = 0;
    // A material that names a reflection but has no created render texture for it is drawn as an
    // ordinary surface, without the mirror mix.
    if (material && material->HasProperty(kReflectionMap)) {
        const auto* texture = dynamic_cast<const RenderTexture*>(material->GetTexture(kReflectionMap).get());
        if (texture && texture->IsCreated()) reflection = passes->ColorOf(texture);
    }
    glUniform1i(slots.reflect, reflection ? 1 : 0);
    if (reflection) {
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, reflection);
    }
    // The next mesh's surface texture is bound without choosing a unit and must land on unit 0.
    glActiveTexture(GL_TEXTURE0);
}

// Only looks names up and does not upload. A Texture2D that was not drawn before gives white here,
// as does null, since the cache holds no entry for null.
unsigned GlRenderer::TextureId(const Texture* texture) const {
    if (const auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        const unsigned id = passes->ColorOf(rt);
        return id ? id : whiteTexture;
    }
    const auto it = textures.find(dynamic_cast<const Texture2D*>(texture));
    return it != textures.end() ? it->second.id : whiteTexture;
}

// Immediate drawing goes to the active render texture; the frame itself is never a blit's target.
RenderTexture* GlRenderer::BindActiveTarget(RenderTexture* destination) {
    // An explicit destination wins over the active render texture. A null result means that
    // nothing was bound, and callers must then draw nothing, or they would paint into whichever
    // framebuffer was bound last.
    RenderTexture* to = destination ? destination : RenderTexture::active;
    if (to) passes->BindTarget(*to);
    return to;
}

void GlRenderer::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
    // The target is settled first, so without one the blit is dropped.
    if (!BindActiveTarget(destination)) return;
    passes->Blit(TextureId(source), material, pass);
}

void GlRenderer::CopyTexture(const RenderTexture* source, RenderTexture* destination) {
    // Unlike Blit, a missing destination does not fall back to the active texture; the copy is
    // simply not made.
    if (!destination) return;
    passes->BindTarget(*destination);
    passes->Blit(TextureId(source), nullptr, 0);
}

// Clears the active render texture to transparent black, with the scissor test off so that the
// whole of it is covered. The depth bit is passed just for textures that asked for depth.
void GlRenderer::ClearRenderTarget(bool clearDepth, bool clearColor) {
    RenderTexture* to = BindActiveTarget(nullptr);
    if (!to) return;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | (clearDepth && to->depth > 0 ? GL_DEPTH_BUFFER_BIT : 0));
}

void GlRenderer::ReleaseRenderTexture(const RenderTexture* texture) {
    passes->Forget(texture);
}

// Prepares program and state for drawing depth into a render texture. The caller binds the target
// first and afterwards sets uModelView for each mesh. The state set here stays on, so DrawCamera
// sets the blending, depth test and culling it needs anew.
void GlRenderer::BeginDepthDrawing(const Matrix4x4& projection, const Material* material) {
    const unsigned program = passes->DepthProgram();
    glUseProgram(program);
    SetMatrix(program, "uProjection", projection);
    glUniform1f(glGetUniformLocation(program, "uMaxDepth"), GlTexturePasses::MaxDepthOf(material));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

// Draws one mesh at once into the active render texture, with the projection and material pass
// that were made current beforehand. The matrix is uploaded as the complete model-view, so it must
// already contain the view. The last argument is ignored.
void GlRenderer::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int) {
    if (!BindActiveTarget(nullptr) || mesh.triangles.empty()) return;
    BeginDepthDrawing(GL::Projection(), Material::ActivePass());
    SetMatrix(passes->DepthProgram(), "uModelView", matrix);
    DrawImmediate(mesh);
}

// Sends the mesh to one shared set of buffers on each call, without a cache: there is just a plain
// reference here, and Upload needs a shared_ptr to keep a weak owner. Positions are enough for the
// depth program. The program and its uniforms must be set before.
void GlRenderer::DrawImmediate(const Mesh& mesh) {
    if (!immediateVao) {
        glGenVertexArrays(1, &immediateVao);
        glGenBuffers(1, &immediateVbo);
        glGenBuffers(1, &immediateEbo);
    }
    glBindVertexArray(immediateVao);
    glBindBuffer(GL_ARRAY_BUFFER, immediateVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vector3)), mesh.vertices.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, immediateEbo);
    // The indices are signed ints read by GL as unsigned ones of the same size, so they must not
    // be negative.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(int)),
                 mesh.triangles.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.triangles.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;
}

// Draws the enabled meshes into the active render texture with the depth program in place of their
// own materials. Nothing is culled by the view here; GL clips what lies outside.
void GlRenderer::DrawRenderers(Camera& camera, int layerMask, const Material* overrideMaterial, int) {
    if (!BindActiveTarget(nullptr)) return;
    BeginDepthDrawing(camera.projectionMatrix(), overrideMaterial);
    const unsigned program = passes->DepthProgram();
    const GLint modelView = glGetUniformLocation(program, "uModelView");
    const Matrix4x4 view = camera.worldToCameraMatrix();
    for (Behaviour* b : RendererRegistry::Enabled(RenderKind::Mesh)) {
        auto* renderer = static_cast<MeshRenderer*>(b);
        const std::shared_ptr<Mesh>* mesh = DrawableMesh(*renderer, camera);
        // A mesh has to be on a layer of the camera's mask, tested in DrawableMesh, and of
        // layerMask too.
        if (!mesh || !InMask(layerMask, renderer->gameObject()->Layer())) continue;
        // View and model are joined on the CPU, because the depth program takes a single
        // model-view matrix. A point goes through the model first, then the view.
        const Matrix4x4 m = view * LocalToWorldMatrix(*renderer->transform());
        glUniformMatrix4fv(modelView, 1, GL_TRUE, &m.m[0][0]);
        DrawGpuMesh(*Upload(*mesh));
        ++drawCalls;
    }
    glBindVertexArray(0);
}

// Paints the window's back buffer black with root and its descendants in white, replacing the
// frame that was there; ReadBackBuffer can then fetch it. The other meshes are drawn as well, in
// black, so that they hide what lies behind them and the white shows just the visible part.
void GlRenderer::DrawMask(Camera& camera, const Transform* root) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(maskProgram);
    SetMatrix(maskProgram, "uViewProjection", camera.projectionMatrix() * camera.worldToCameraMatrix());
    for (Behaviour* b : RendererRegistry::Enabled(RenderKind::Mesh)) {
        auto* renderer = static_cast<MeshRenderer*>(b);
        const std::shared_ptr<Mesh>* mesh = DrawableMesh(*renderer, camera);
        if (!mesh) continue;
        bool marked = false;
        // Climbs from the mesh's object to the top of its hierarchy, so root itself counts as
        // marked. With a null root nothing matches and the picture stays black.
        for (const Transform* t = renderer->transform(); t && !marked; t = t->Parent())
            marked = t == root;
        const float v = marked ? 1.0f : 0.0f;
        Surface surface;
        surface.color = Color(v, v, v, 1.0f);
        // The mask program has few of the uniforms of the lit one; the rest have location -1,
        // which GL ignores, and no texture is bound.
        SetDrawUniforms(maskSlots, LocalToWorldMatrix(*renderer->transform()), &surface);
        DrawGpuMesh(*Upload(*mesh));
    }
    glBindVertexArray(0);
}

// The common loop for the lit and the shadow pass. The caller must have the matching program in
// use and the target bound: SetCameraUniforms does the first for the lit pass, RenderShadows both
// for the other.
void GlRenderer::DrawMeshes(Camera& camera, const Matrix4x4& viewProjection, bool shadowPass) {
    const DrawSlots& slots = shadowPass ? shadowSlots : litSlots;
    const Frustum frustum(viewProjection);
    const Vector3 eye = EyeOf(camera);
    // Zero switches the fog test off. It is left out of the shadow pass, where meshes are culled
    // by the sun's box alone.
    const float fogCull = !shadowPass && RenderSettings::fog ? RenderSettings::fogEndDistance : 0.0f;
    if (shadowPass) SetMatrix(shadowProgram, "uViewProjection", viewProjection);
    for (Behaviour* b : RendererRegistry::Enabled(RenderKind::Mesh)) {
        auto* renderer = static_cast<MeshRenderer*>(b);
        if (shadowPass && renderer->shadowCastingMode == ShadowCastingMode::Off) continue;
        const std::shared_ptr<Mesh>* mesh = DrawableMesh(*renderer, camera);
        if (!mesh) continue;
        const Matrix4x4 model = LocalToWorldMatrix(*renderer->transform());
        // The mesh's box in the world: its centre moved, its extents through the absolute rotation-scale.
        const Bounds& local = (*mesh)->bounds;
        const Vector3 c = model.MultiplyPoint3x4(local.center), e = local.extents;
        // Absolute values give the half size of the upright box that encloses the turned one. Half
        // extents of (1, 1, 4) turned by 90 degrees about y become (4, 1, 1).
        const Vector3 extents(
            std::fabs(model.m[0][0]) * e.x + std::fabs(model.m[0][1]) * e.y + std::fabs(model.m[0][2]) * e.z,
            std::fabs(model.m[1][0]) * e.x + std::fabs(model.m[1][1]) * e.y + std::fabs(model.m[1][2]) * e.z,
            std::fabs(model.m[2][0]) * e.x + std::fabs(model.m[2][1]) * e.y + std::fabs(model.m[2][2]) * e.z);
        if (!frustum.Sees(c, extents)) continue;
        // Past the end of the fog everything is the sky's colour already.
        if (fogCull > 0.0f && (c - eye).Magnitude() - extents.Magnitude() > fogCull) continue;
        // Comes after the culling, so a mesh that is not seen costs no upload.
        const GpuMesh* gpu = Upload(*mesh);
        if (shadowPass) {
            SetDrawUniforms(slots, model, nullptr);
        } else {
            const Surface surface = SurfaceOf(*renderer);
            SetDrawUniforms(slots, model, &surface);
            // The first material decides the look of the whole mesh, here as in SurfaceOf.
            SetRenderTextureInputs(renderer->sharedMaterials.empty() ? nullptr : renderer->sharedMaterials[0].get(),
                                   slots);
        }
        DrawGpuMesh(*gpu);
        ++drawCalls;
    }
    glBindVertexArray(0);
}

// Returns the filter's mesh when the object is active, on one of the camera's layers and has
// triangles, otherwise null. The result points at the filter's own shared_ptr to spare a reference
// count per mesh, so it must be used at once and not kept.
const std::shared_ptr<Mesh>* GlRenderer::DrawableMesh(const MeshRenderer& renderer, const Camera& camera) {
    const GameObject* go = renderer.gameObject();
    if (!go || !go->ActiveInHierarchy() || !renderer.Enabled() || !InMask(camera.cullingMask, go->Layer()))
        return nullptr;
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->triangles.empty()) return nullptr;
    return &filter->sharedMesh;
}

// Gathers what the lit shader needs from the first material. Without a material the mesh is drawn
// with the white texture and the defaults of Surface.
GlRenderer::Surface GlRenderer::SurfaceOf(const MeshRenderer& renderer) {
    Surface surface;
    surface.texture = whiteTexture;
    if (renderer.sharedMaterials.empty() || !renderer.sharedMaterials[0]) return surface;
    const Material& material = *renderer.sharedMaterials[0];
    surface.color = MaterialColor(material);
    surface.texture = TextureOf(MaterialTexture(material));
    if (material.HasProperty(kWorldUv)) surface.worldUv = material.GetFloat(kWorldUv);
    // Properties are read just when the material has them, so the defaults stand for the missing
    // ones.
    if (material.HasProperty(kEmission)) surface.emission = material.GetColor(kEmission);
    const Vector2 offset = material.GetTextureOffset(kBaseMap);
    // x and y scale the uv, z and w shift it: the scale is fixed at 1 and the material's offset
    // moves the texture.
    surface.st = Vector4(1, 1, offset.x, offset.y);
    return surface;
}

// A program lacking one of these uniforms gets -1 for it, and GL silently ignores uploads to -1.
// That lets SetDrawUniforms serve the lit, shadow and mask programs alike.
GlRenderer::DrawSlots GlRenderer::SlotsOf(unsigned program) {
    DrawSlots slots;
    slots.model = glGetUniformLocation(program, "uModel");
    slots.normal = glGetUniformLocation(program, "uNormalMatrix");
    slots.color = glGetUniformLocation(program, "uBaseColor");
    slots.st = glGetUniformLocation(program, "uTextureST");
    slots.worldUv = glGetUniformLocation(program, "uWorldUv");
    slots.emission = glGetUniformLocation(program, "uEmission");
    slots.textured = glGetUniformLocation(program, "uTexture") >= 0;
    slots.deform = glGetUniformLocation(program, "uDeform");
    slots.worldToTexture = glGetUniformLocation(program, "uWorldToTexture");
    slots.reflect = glGetUniformLocation(program, "uReflect");
    return slots;
}

// Sets the values of one mesh; the program the slots came from must be in use. The shadow pass
// hands in no surface and stops after the matrices.
void GlRenderer::SetDrawUniforms(const DrawSlots& slots, const Matrix4x4& model, const Surface* surface) {
    glUniformMatrix4fv(slots.model, 1, GL_TRUE, &model.m[0][0]);
    // The inverse is worked out just for programs that light their surface and so need normals.
    if (slots.normal >= 0) {
        float normal[9];
        NormalMatrix(model, normal);
        glUniformMatrix3fv(slots.normal, 1, GL_TRUE, normal);
    }
    if (!surface) return;
    const Color& c = surface->color;
    glUniform4f(slots.color, c.r, c.g, c.b, c.a);
    glUniform4f(slots.st, surface->st.x, surface->st.y, surface->st.z, surface->st.w);
    glUniform1f(slots.worldUv, surface->worldUv);
    glUniform3f(slots.emission, surface->emission.r, surface->emission.g, surface->emission.b);
    // Binds to the active unit, which the callers leave at 0 between meshes, the one uTexture
    // reads.
    if (slots.textured) glBindTexture(GL_TEXTURE_2D, surface->texture);
}

// Leaves the vertex array bound for speed between meshes; the loops that call it unbind after the
// last one.
void GlRenderer::DrawGpuMesh(const GpuMesh& gpu) {
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

// Collects the particles of all visible systems in one buffer and draws them in a single call. It
// comes after the meshes, whose depth hides the particles behind them.
void GlRenderer::DrawParticles(Camera& camera, const Matrix4x4& view, const Matrix4x4& projection) {
    particleScratch.clear();
    for (Behaviour* b : RendererRegistry::Enabled(RenderKind::Particles)) {
        GameObject* go = b->gameObject();
        if (!go || !go->ActiveInHierarchy() || !b->Enabled() || !InMask(camera.cullingMask, go->Layer())) continue;
        const ParticleSystem* system = go->GetComponent<ParticleSystem>();
        if (!system || system->particleCount() == 0) continue;
        const Vector3 origin = go->transform()->Position();
        const Quaternion rotation = go->transform()->Rotation();
        const ParticleSystem::MainModule& main = system->main;
        const std::vector<float>& lifeLeft = system->ParticleLifeLeft();
        for (std::size_t i = 0; i < lifeLeft.size(); ++i) {
            // Kept above zero because the fade divides by it.
            const float lifetime = std::max(main.startLifetime, 0.01f);
            const float age = std::clamp(lifetime - lifeLeft[i], 0.0f, lifetime);
            // The position is computed from the age, not stored. With a lifetime of 2, 0.5 left
            // and a speed of 4, the age is 1.5 and the particle is 6 units out, with a fade of
            // 0.25. It starts from the emitter's present place, so particles already in flight
            // move along with it.
            const Vector3 p = origin + rotation * (Scatter(i) * (main.startSpeed * age));
            const float fade = 1.0f - age / lifetime;
            const float size = main.startSize * 0.5f;
            const Color c = main.startColor;
            const float corners[6][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},
                                         {-0.5f, -0.5f}, {0.5f, 0.5f},  {-0.5f, 0.5f}};
            // Two triangles make the quad: six vertices of ten floats, or 60 floats a particle.
            // The values must keep the order of the layout set in the constructor.
            for (const auto& k : corners)
                for (float v : {p.x, p.y, p.z, k[0], k[1], c.r, c.g, c.b, c.a * fade, size})
                    particleScratch.push_back(v);
        }
    }
    if (particleScratch.empty()) return;
    glUseProgram(particleProgram);
    SetMatrix(particleProgram, "uView", view);
    SetMatrix(particleProgram, "uProjection", projection);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but no longer written, so meshes hide particles while overlapping
    // particles blend instead of cutting each other out.
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleScratch.size() * sizeof(float)),
                 particleScratch.data(), GL_STREAM_DRAW);
    // The scratch counts floats, and ten of them make one vertex.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleScratch.size() / 10));
    ++drawCalls;
    glBindVertexArray(0);
    // Depth writes must be on again, since glClear leaves the depth alone while they are off and
    // later drawing expects them.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace platform
