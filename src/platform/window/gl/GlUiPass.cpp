/*
 * Gathers UI graphics or world texts into shared CPU arrays of vertices, indices and batches, then
 * uploads them and issues one GL draw per batch. In Draw an item passes through AppendInMasks,
 * which settles its stencil depth, then Append, which picks texture and mode, then AppendMesh,
 * which bakes in its transform, and Flush sends the lot. DrawWorldTexts skips the mask and graphic
 * steps but fills the same arrays, so both entry points empty them first. Both also share the
 * glyph atlas and the cache of laid-out texts, whose age is counted in calls of Draw. The GL
 * context must be current from construction to destruction.
 */
#include "platform/window/gl/GlUiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/GL.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RendererRegistry.h"
#include "platform/render/Texture2D.h"
#include "platform/text3d/Text3D.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/Text.h"
#include "platform/window/gl/GlProgram.h"

namespace platform {

namespace {

// The fragment shader tests uMode against these numbers as literals, so a change here must be made
// there too.
enum Mode { kImage = 0, kGlyphs = 1, kGray = 2, kFlowLight = 3 };
// The values index kOps in Flush, so the order of the two must agree.
enum StencilOp { kKeep = 0, kIncrement = 1, kDecrement = 2 };
// Must equal the sum of the sizes given to SetFloatVertexLayout and the count of floats AppendMesh
// pushes per vertex, since the base vertex of a mesh is found by dividing by it.
constexpr int kFloats = 11;  // position 3, uv 2, colour 4, uv1 2

// Decides whether cached glyph quads may be reused. A setting that affects the layout but is not
// compared here would leave the old quads on screen after it changes. Colour counts because it is
// stored in the vertices.
bool Same(const TextSettings& a, const TextSettings& b) {
    return a.rect == b.rect && a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.truncate == b.truncate && a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.lineSpacing == b.lineSpacing && a.pixelsPerUnit == b.pixelsPerUnit && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// World texts are laid out in hundredths of their font size, rasterised at this many pixels to the em.
constexpr float kWorldTextPixels = 64.0f;
constexpr int kWorldTextUnits = 100;

// The flip touches the first uv set alone: v = 0.25 becomes 0.75 for image files, while uv1 passes
// through as it is.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv1;
uniform mat4 uTransform;
uniform int uFlipV;
out vec2 vUv;
out vec2 vUv1;
out vec4 vColor;
void main() {
    vUv = uFlipV != 0 ? vec2(aUv.x, 1.0 - aUv.y) : aUv;
    vUv1 = aUv1;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// The cut looks at the texture's own coverage, before the tint, so a mask tinted fully transparent
// still marks its shape. With a cut of 0 nothing is discarded, as no sample is below it. The grey
// weights add up to 1, so white stays white and pure red becomes 0.299. Flow light adds to the
// colour but keeps the alpha of the image.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vUv1;
in vec4 vColor;
uniform sampler2D uTexture;
uniform sampler2D uLight;
uniform vec2 uLightOffset;
uniform int uMode;
uniform float uAlphaCut;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    // A mask's stencil: only where its shape is drawn.
    if ((uMode == 1 ? t.r : t.a) < uAlphaCut) discard;
    if (uMode == 1) {
        fragColor = vec4(vColor.rgb, vColor.a * t.r);
    } else if (uMode == 2) {
        vec4 c = t * vColor;
        float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        fragColor = vec4(vec3(grey), c.a);
    } else if (uMode == 3) {
        vec4 c = t * vColor;
        vec4 light = texture(uLight, vUv1 + uLightOffset);
        fragColor = vec4(c.rgb + light.rgb * light.a, c.a);
    } else {
        fragColor = t * vColor;
    }
}
)";

// Compared with the material's shader name in Append; a material with another name is drawn as a
// plain image.
const std::string kGrayShader = "UI/Gray";
const std::string kFlowLightShader = "UI/FlowLight";
const std::string kLightTexture = "_LightTexture";

}  // namespace

GlUiPass::GlUiPass(std::function<unsigned(const std::shared_ptr<Texture2D>&)> textureOfFile,
                   std::function<unsigned(const RenderTexture*)> textureOfView)
    : textureOf(std::move(textureOfFile)),
      renderTextureOf(std::move(textureOfView)),
      atlas(std::make_unique<GlyphAtlas>()) {
    program = Link(kVertex, kFragment);
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    // The vertex array records the element buffer binding and the attribute layout, so both
    // buffers are bound while it is, and before the layout is set.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    SetFloatVertexLayout({3, 2, 4, 2});  // position, uv, colour, uv1
    glBindVertexArray(0);
    glGenTextures(1, &glyphTexture);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    // Storage only, one red byte per texel; Flush fills in the pixels. The linear filter below
    // matters, because GL's default minifying filter expects mipmaps and this texture has none.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Stands in wherever a graphic has no texture, so that its vertex colour comes through
    // unchanged. A single texel is a complete mipmap chain in itself, so the default filters will
    // do.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    vertices.reserve(1 << 16);
    indices.reserve(1 << 15);
    batches.reserve(256);
    runs.reserve(16);
    shapes.reserve(8);
    stencilStack.reserve(8);
    // A race shows texts for the first time as it goes (hints, count-down, results): their entries are made here.
    spareTexts.Fill(texts, 64, 1024, [](CachedText& c) {
        c.text.reserve(64);
        // Room for 32 glyph quads of four corners each; a longer text grows it.
        c.vertices.reserve(128);
    });
}

GlUiPass::~GlUiPass() {
    glDeleteProgram(program);
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
    glDeleteTextures(1, &glyphTexture);
    glDeleteTextures(1, &whiteTexture);
}

// Returns a reference into the cache entry, which the callers copy into the shared arrays at once.
// Position and group alpha are not part of the key or the settings: AppendMesh applies them, so a
// text that moves or fades with its group keeps its layout.
const std::vector<UIVertex>& GlUiPass::TextVertices(const void* key, const std::string& text, bool rich,
                                                    const TextSettings& settings) {
    bool fresh = false;
    CachedText& c = spareTexts.Acquire(texts, key, fresh)->second;
    if (fresh) c.generation = 0;  // a parked entry lays its text out again
    // Marked before the early return, so a text that is drawn but unchanged does not age out in
    // Draw.
    c.seen = frame;
    // A different generation means that the atlas has started over and the stored uvs no longer
    // point at their glyphs, even if the text is the same.
    if (c.generation == atlas->Generation() && c.rich == rich && Same(c.settings, settings) && c.text == text)
        return c.vertices;
    c.text = text;
    c.rich = rich;
    c.settings = settings;
    if (rich && text.find('<') != std::string::npos) {
        runs = RichText::Parse(text);
    } else {
        // The run list is shared between texts, so the one run is reset to defaults first, or it
        // would keep the style of a text parsed earlier.
        runs.resize(1);
        runs[0] = TextRun{};
        runs[0].text = text;
    }
    layout.Build(*atlas, runs, settings, c.vertices);
    // A glyph that filled the atlas started it over: the quads laid out before it are stale, so lay out again.
    c.generation = atlas->Generation();
    return c.vertices;
}

// A linear search of the list, needed only when a mask has to be entered on behalf of another
// item; an item that is itself the mask is used directly.
const UIDrawItem* GlUiPass::ItemOf(const Graphic* g) {
    for (const UIDrawItem* item : UIDrawList::Shared().Items())
        if (item->graphic == g) return item;
    return nullptr;
}

// Brings the stack of entered masks in line with those over the item, then draws the item at that
// depth. Going from an item under A to one under A and B keeps A and enters B with ref 1, which
// raises B's pixels inside A from 1 to 2; the item then draws where the stencil is 2.
void GlUiPass::AppendInMasks(const UIDrawItem& item) {
    // The shaped masks over the item, outermost first.
    shapes.clear();
    // The placement lists masks from the inside out, hence the reverse walk. Masks without a shape
    // clip by rectangle and take no stencil depth.
    for (auto m = item.placement.masks.rbegin(); m != item.placement.masks.rend(); ++m)
        if (m->shape) shapes.push_back(m->shape);
    const bool isShape = !shapes.empty() && shapes.back() == item.graphic;
    // Leave the masks this item is not under: each takes back its increment. (A mask's own graphic enters anew, so
    // that it is drawn in colour.)
    std::size_t kept = 0;
    const std::size_t keepable = isShape ? shapes.size() - 1 : shapes.size();
    // Stops at the first difference, since an inner mask's count was built on top of the outer
    // ones and cannot outlive them.
    while (kept < stencilStack.size() && kept < keepable && stencilStack[kept]->graphic == shapes[kept])
        ++kept;
    while (stencilStack.size() > kept) {
        Batch exit;
        // Pixels inside the innermost mask hold the stack's size, so at depth 2 this pass turns 2
        // back into 1. It redraws the same item with the same cut to hit the same pixels, and must
        // be appended before the pop changes the size.
        exit.stencilRef = static_cast<int>(stencilStack.size());
        exit.stencilOp = kDecrement;
        exit.colorWrite = false;
        exit.alphaCut = Mask::kAlphaCut;
        Append(*stencilStack.back(), exit);
        stencilStack.pop_back();
    }
    // Enter the masks it is under: each shape adds one where it draws, within the masks outside it.
    for (std::size_t i = kept; i < shapes.size(); ++i) {
        const UIDrawItem* shape = shapes[i] == item.graphic ? &item : ItemOf(shapes[i]);
        if (!shape) break;
        Batch enter;
        // The ref is the depth outside this mask: the outermost tests for 0 and leaves 1, the next
        // tests for 1 and leaves 2.
        enter.stencilRef = static_cast<int>(i);
        enter.stencilOp = kIncrement;
        // Colour is written only when the mask's own item has its turn in the list; entering it
        // again for a later item would otherwise paint it over what was drawn since.
        enter.colorWrite = shape == &item && !item.placement.hiddenMaskGraphic;
        enter.alphaCut = Mask::kAlphaCut;
        Append(*shape, enter);
        stencilStack.push_back(shape);
        stencilUsed = true;
    }
    // The entering pass has already drawn the graphic, so drawing it here would blend it twice.
    if (isShape) return;
    Batch b;
    // Outside shaped masks this is 0, the value the stencil is cleared to.
    b.stencilRef = static_cast<int>(stencilStack.size());
    Append(item, b);
}

void GlUiPass::Append(const UIDrawItem& item, const Batch& stencil) {
    Graphic* g = item.graphic;
    const float alpha = item.groupAlpha;
    // A mask's stencil is its graphic's shape, seen or not.
    if (stencil.stencilOp == kKeep && (item.placement.hiddenMaskGraphic || alpha <= 0.0f || g->Alpha() <= 0.0f)) return;
    const Matrix4x4 m = LocalToWorldMatrix(*g->transform());
    // Keeps the stencil fields chosen by AppendInMasks; the rest is filled in here.
    Batch b = stencil;
    b.texture = whiteTexture;
    if (item.clipped) {
        b.clipped = true;
        // Rounded outwards to whole pixels, so edge pixels that are partly covered stay: 10.4 to
        // 20.2 gives a start of 10 and a width of 11. Negative sizes become 0 because glScissor
        // rejects them.
        b.clip[0] = static_cast<int>(std::floor(item.clip.xMin()));
        b.clip[1] = static_cast<int>(std::floor(item.clip.yMin()));
        b.clip[2] = std::max(0, static_cast<int>(std::ceil(item.clip.xMax())) - b.clip[0]);
        b.clip[3] = std::max(0, static_cast<int>(std::ceil(item.clip.yMax())) - b.clip[1]);
        if (b.clip[2] == 0 || b.clip[3] == 0) return;
    }
    if (auto* text = dynamic_cast<Text*>(g)) {
        TextSettings s;
        s.rect = text->GetRectTransform()->GetRect();
        s.fontSize = text->FontSize();
        s.alignment = static_cast<int>(text->GetAlignment());
        s.wrap = text->HorizontalOverflow() == Text::HorizontalWrapMode::Wrap;
        s.truncate = text->VerticalOverflow() == Text::VerticalWrapMode::Truncate;
        s.bestFit = text->ResizeTextForBestFit();
        s.minSize = text->ResizeTextMinSize();
        s.maxSize = text->ResizeTextMaxSize();
        s.lineSpacing = text->LineSpacing() > 0.0f ? text->LineSpacing() : 1.0f;
        // Glyphs rasterised at the size they show on screen.
        s.pixelsPerUnit = std::clamp(std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]), 0.05f, 20.0f);
        s.color = text->GetColor();
        b.texture = glyphTexture;
        b.mode = kGlyphs;
        AppendMesh(TextVertices(text, text->GetText(), text->RichTextEnabled(), s), nullptr, m, alpha, b);
        return;
    }
    // The scratch mesh is reused from graphic to graphic, so it has to be copied by AppendMesh
    // before the next one is built.
    g->BuildMesh(scratch);
    if (auto* image = dynamic_cast<Image*>(g)) {
        if (const auto& sprite = image->GetSprite(); sprite && sprite->Texture()) {
            b.texture = textureOf(sprite->Texture());
            b.flipV = true;
        }
    } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
        if (auto file = std::dynamic_pointer_cast<Texture2D>(raw->GetTexture())) {
            b.texture = textureOf(file);
            b.flipV = true;
        } else if (const auto* view = dynamic_cast<const RenderTexture*>(raw->GetTexture().get())) {
            // A 3D view (a form's perspective camera): its camera drew into it earlier in this frame, rows from the
            // bottom as GL keeps them. Nothing shows before its first picture.
            b.texture = renderTextureOf(view);
            if (!b.texture) return;
        }
    }
    // Texts have returned by now, so a material's shader affects image meshes and other built
    // meshes alone. Flow light without a usable light texture falls back to the plain image mode.
    if (const auto& material = g->GetMaterial()) {
        if (material->Shader() == kGrayShader) b.mode = kGray;
        if (material->Shader() == kFlowLightShader) {
            auto light = std::dynamic_pointer_cast<Texture2D>(material->GetTexture(kLightTexture));
            if (light) {
                b.mode = kFlowLight;
                b.lightTexture = textureOf(light);
                const Vector2 offset = material->GetTextureOffset(kLightTexture);
                b.lightOffset[0] = offset.x;
                // The vertex shader does not flip uv1, so the vertical direction of the offset is
                // turned here.
                b.lightOffset[1] = -offset.y;
            }
        }
    }
    AppendMesh(scratch.Vertices(), &scratch.Indices(), m, alpha, b);
}

void GlUiPass::AppendMesh(const std::vector<UIVertex>& mesh, const std::vector<int>* triangles, const Matrix4x4& m,
                          float alpha, const Batch& how) {
    if (mesh.empty()) return;
    // Indices in a mesh count from its own first vertex, so they are shifted by the vertices
    // already gathered: 44 floats are 4 vertices, and the next mesh starts at 4.
    const auto base = static_cast<unsigned>(vertices.size() / kFloats);
    for (const UIVertex& v : mesh) {
        // Transforming on the CPU lets items with different transforms share a batch, as one
        // matrix then serves the whole flush.
        const Vector3 p = m.MultiplyPoint3x4(v.position);
        for (float f :
             {p.x, p.y, p.z, v.uv0.x, v.uv0.y, v.color.r, v.color.g, v.color.b, v.color.a * alpha, v.uv1.x, v.uv1.y})
            vertices.push_back(f);
    }
    const std::size_t before = indices.size();
    if (triangles) {
        for (int i : *triangles)
            indices.push_back(base + static_cast<unsigned>(i));
    } else {
        // Text quads come as corner fours.
        for (unsigned q = 0; q < mesh.size() / 4; ++q)
            for (unsigned k : {0u, 1u, 2u, 2u, 3u, 0u})
                indices.push_back(base + q * 4 + k);
    }
    const int count = static_cast<int>(indices.size() - before);
    // Only the last batch is a candidate, which keeps the drawing order. Its indices end where the
    // new ones begin, so raising the count is enough. A field added to Batch that changes the
    // drawing has to be compared here as well.
    Batch* last = batches.empty() ? nullptr : &batches.back();
    if (last && last->texture == how.texture && last->mode == how.mode && last->flipV == how.flipV &&
        last->stencilRef == how.stencilRef && last->stencilOp == how.stencilOp && last->colorWrite == how.colorWrite &&
        last->alphaCut == how.alphaCut && last->clipped == how.clipped &&
        (!how.clipped || std::equal(how.clip, how.clip + 4, last->clip)) && last->lightTexture == how.lightTexture &&
        last->lightOffset[0] == how.lightOffset[0] && last->lightOffset[1] == how.lightOffset[1]) {
        last->indexCount += count;
        return;
    }
    batches.push_back(how);
    batches.back().firstIndex = static_cast<int>(before);
    batches.back().indexCount = count;
}

void GlUiPass::DrawWorldTexts(int layerMask, const Matrix4x4& viewProjection) {
    vertices.clear();
    indices.clear();
    batches.clear();
    Batch b;
    b.texture = glyphTexture;
    b.mode = kGlyphs;
    for (Behaviour* behaviour : RendererRegistry::Enabled(RenderKind::Text)) {
        auto* text = static_cast<Text3D*>(behaviour);
        GameObject* go = text->gameObject();
        if (!go || !go->ActiveInHierarchy() || !text->Enabled() || text->text.empty()) continue;
        const int layer = go->Layer();
        if (layer < 0 || layer >= 32 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) continue;
        // Set in hundredths of the font size around the object's origin; one line, no wrapping.
        TextSettings s;
        s.fontSize = kWorldTextUnits;
        // The origin is where the line starts, centres or ends.
        const float lineStart = -50.0f * static_cast<float>(kWorldTextUnits) * static_cast<float>(text->alignment);
        s.rect = {lineStart, -0.5f * kWorldTextUnits, 100.0f * kWorldTextUnits, static_cast<float>(kWorldTextUnits)};
        s.alignment = 3 + static_cast<int>(text->alignment);  // the middle row
        s.wrap = false;
        s.truncate = false;
        // 64 / 100 = 0.64 pixels per unit whatever the camera's distance, so moving the camera
        // does not lay texts out again.
        s.pixelsPerUnit = kWorldTextPixels / static_cast<float>(kWorldTextUnits);
        s.color = text->color;
        // The font size is tenths of a world unit to the em, as the engine's world text has it.
        const float unit = text->fontSize * 0.1f / static_cast<float>(kWorldTextUnits);
        const Matrix4x4 m = LocalToWorldMatrix(*text->transform()) * Matrix4x4::Scale({unit, unit, unit});
        AppendMesh(TextVertices(text, text->text, true, s), nullptr, m, 1.0f, b);
    }
    if (batches.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Lets a text be seen from behind too.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Flush(&viewProjection.m[0][0]);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlUiPass::Draw(int width, int height) {
    ++frame;
    drawCalls = 0;
    vertices.clear();
    indices.clear();
    batches.clear();
    // The stack points at items of the list built last time, so it is emptied before Build runs
    // again.
    stencilStack.clear();
    stencilUsed = false;
    for (const UIDrawItem* item : UIDrawList::Shared().Build())
        AppendInMasks(*item);
    // Texts not drawn for a while (their forms closed, their objects gone) let their glyph quads go.
    if (frame % 600 == 0)
        for (auto it = texts.begin(); it != texts.end();)
            it = frame - it->second.seen > 600 ? spareTexts.Release(texts, it) : std::next(it);
    // Comes after the sweep, so texts of closed forms are dropped even while no UI is drawn.
    if (batches.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Screen pixels (origin bottom-left) to clip space, row-major as Matrix4x4 keeps it.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // For a width of 1920, x = 0, 960 and 1920 land on -1, 0 and 1. The third row is zero, which
    // flattens depth.
    const float screen[16] = {2.0f / w, 0, 0, -1, 0, 2.0f / h, 0, -1, 0, 0, 0, 0, 0, 0, 0, 1};
    // Shaped masks count their depth in the stencil: each adds one where it draws, its contents draw where the
    // count equals their depth, and it takes the one back when the list leaves it.
    if (stencilUsed) {
        // A clear obeys the scissor and the stencil mask, so both are opened first; otherwise old
        // counts could survive outside the last clip.
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(0xff);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
    }
    Flush(screen);
    glDisable(GL_STENCIL_TEST);
    // The last batch may have been a mask drawn without colour, which would leave colour writes
    // off for whatever draws next.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlUiPass::Flush(const float* transform) {
    // Runs after the texts are laid out, so glyphs added during this pass are uploaded once,
    // before the first draw that samples them.
    if (glyphVersion != atlas->Version()) {
        glyphVersion = atlas->Version();
        glBindTexture(GL_TEXTURE_2D, glyphTexture);
        // Rows are tightly packed single bytes, while GL's default assumes rows padded to 4 bytes;
        // the default is put back afterwards.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSize, GlyphAtlas::kSize, GL_RED, GL_UNSIGNED_BYTE,
                        atlas->Pixels().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    glUseProgram(program);
    // GL_TRUE transposes, since the matrices passed in are row-major.
    glUniformMatrix4fv(glGetUniformLocation(program, "uTransform"), 1, GL_TRUE, transform);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(program, "uLight"), 1);
    const GLint modeLocation = glGetUniformLocation(program, "uMode");
    const GLint flipLocation = glGetUniformLocation(program, "uFlipV");
    const GLint lightLocation = glGetUniformLocation(program, "uLightOffset");
    const GLint cutLocation = glGetUniformLocation(program, "uAlphaCut");
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const std::size_t vbytes = vertices.size() * sizeof(float), ibytes = indices.size() * sizeof(unsigned);
    if (vbytes > vboCapacity) {
        // At least doubles, so steady growth seldom reallocates: from 1000 bytes, a need of 1100
        // gives 2000 and a need of 3000 gives 3000. New storage starts empty and is filled just
        // below.
        vboCapacity = std::max(vbytes, vboCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    if (ibytes > eboCapacity) {
        eboCapacity = std::max(ibytes, eboCapacity * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(eboCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices.data());
    for (const Batch& b : batches) {
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.clip[0], b.clip[1], b.clip[2], b.clip[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        static constexpr GLenum kOps[] = {GL_KEEP, GL_INCR, GL_DECR};
        // Has an effect only while Draw has the stencil test on; without shaped masks, and for
        // world texts, it is ignored.
        glStencilFunc(GL_EQUAL, b.stencilRef, 0xff);
        // Pixels that fail the test keep their count, which confines an inner mask to the masks
        // around it.
        glStencilOp(GL_KEEP, GL_KEEP, kOps[b.stencilOp]);
        const GLboolean write = b.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(write, write, write, write);
        glUniform1f(cutLocation, b.alphaCut);
        glUniform1i(modeLocation, b.mode);
        glUniform1i(flipLocation, b.flipV ? 1 : 0);
        glUniform2f(lightLocation, b.lightOffset[0], b.lightOffset[1]);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, b.lightTexture ? b.lightTexture : whiteTexture);
        // Leaves unit 0 active after the loop, so later texture binds do not land on the light's
        // unit.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        // The first index is passed as a byte offset into the bound element buffer: index 6
        // becomes 24 with 4-byte indices.
        glDrawElements(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(unsigned)));
        ++drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace platform
