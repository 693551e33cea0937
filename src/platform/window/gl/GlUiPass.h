#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/graphics/VertexHelper.h"
#include "platform/window/gl/SpareNodes.h"

namespace platform {

class Graphic;
class RenderTexture;
class Text;
class Texture2D;
struct Matrix4x4;
struct UIDrawItem;

// Draws the canvases onto the window in the draw list's order (the order the taps follow): sprites from their
// atlases, fills and slices, raw images, texts from the glyph atlas, each tinted by its colour and its canvas
// groups' alpha, clipped to its masks by scissor, the grey and flow-light materials through their own shader
// modes. Texts keep their laid-out glyphs until something they show changes, so a frame of unchanged UI builds
// quads into kept buffers and allocates nothing.
class GlUiPass {
public:
    // `textureOf` gives the GL texture of an image file (the renderer's cache), `renderTextureOf` that of a render
    // texture (0 before anything drew into it).
    GlUiPass(std::function<unsigned(const std::shared_ptr<Texture2D>&)> textureOf,
             std::function<unsigned(const RenderTexture*)> renderTextureOf);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // Draws onto the bound framebuffer, `width` × `height` pixels (the screen's size).
    void Draw(int width, int height);
    // Draws the world's texts (name billboards, platform scores) on the layers of `layerMask`, with the same glyphs,
    // depth tested against the scene just drawn (not writing depth, so a text over the road still reads).
    void DrawWorldTexts(int layerMask, const Matrix4x4& viewProjection);
    int DrawCalls() const { return drawCalls; }

private:
    struct CachedText {
        std::string text;
        bool rich = false;
        TextSettings settings;
        unsigned generation = 0;
        std::uint64_t seen = 0;
        std::vector<UIVertex> vertices;
    };
    struct Batch {
        Batch() = default;
        unsigned texture = 0;
        int mode = 0;
        bool flipV = false;
        bool clipped = false;
        int clip[4] = {0, 0, 0, 0};
        int firstIndex = 0, indexCount = 0;
        float lightOffset[2] = {0, 0};
        unsigned lightTexture = 0;
        // Drawn where the stencil equals the ref; a mask's shape adds or takes back one (0 keep, 1 add, 2 take)
        // where its texture's alpha reaches the cut, with or without colour.
        int stencilRef = 0;
        int stencilOp = 0;
        bool colorWrite = true;
        float alphaCut = 0.0f;
    };
    // The glyph quads of a text (keyed by its component), laid out again only when what it shows changed.
    const std::vector<UIVertex>& TextVertices(const void* key, const std::string& text, bool rich,
                                              const TextSettings& settings);
    // Appends an item of the draw list inside its shaped masks, entering and leaving them in the stencil.
    void AppendInMasks(const UIDrawItem& item);
    void Append(const UIDrawItem& item, const Batch& stencil);
    // The draw list's item of a graphic (a mask's shape entered again after something between), or null.
    static const UIDrawItem* ItemOf(const Graphic* g);
    // Appends a mesh (local space) moved by `m`, as one batch or into the last one when it draws the same way.
    void AppendMesh(const std::vector<UIVertex>& mesh, const std::vector<int>* triangles, const Matrix4x4& m,
                    float alpha, const Batch& how);
    void Flush(const float* transform);

    std::function<unsigned(const std::shared_ptr<Texture2D>&)> textureOf;
    std::function<unsigned(const RenderTexture*)> renderTextureOf;
    std::unique_ptr<GlyphAtlas> atlas;
    TextLayout layout;
    std::vector<TextRun> runs;
    std::unordered_map<const void*, CachedText> texts;  // by the text component
    SpareNodes<std::unordered_map<const void*, CachedText>> spareTexts;
    VertexHelper scratch;
    std::vector<float> vertices;  // x, y, z, u, v, r, g, b, a, u1, v1
    std::vector<unsigned> indices;
    std::vector<Batch> batches;
    std::vector<Graphic*> shapes;                 // the item's shaped masks, outermost first
    std::vector<const UIDrawItem*> stencilStack;  // the shaped masks entered, outermost first
    bool stencilUsed = false;
    unsigned program = 0, vao = 0, vbo = 0, ebo = 0, glyphTexture = 0, whiteTexture = 0;
    unsigned glyphVersion = 0;
    std::size_t vboCapacity = 0, eboCapacity = 0;
    std::uint64_t frame = 0;
    int drawCalls = 0;
};

}  // namespace platform
