#pragma once

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/VertexHelper.h"

namespace platform {

// How a block of text is set in its rectangle.
struct TextSettings {
    Rect rect;             // in the text's local units
    int fontSize = 14;     // local units
    int alignment = 0;     // 0-8: upper, middle, lower rows of left, centre, right
    bool wrap = true;      // break lines at the rectangle's width (else they run past it)
    bool truncate = true;  // lines below the rectangle are dropped (the first line always stays)
    bool bestFit = false;  // the largest size from minSize to maxSize that fits the rectangle
    int minSize = 10, maxSize = 40;
    float lineSpacing = 1.0f;
    float pixelsPerUnit = 1.0f;  // screen pixels per local unit, so glyphs are rasterised at the size they show
    Color color = Color::white();
};

// Lays out styled runs (the rich text's colour, size, bold and italic) into glyph quads in the text's local space,
// with the atlas's coordinates. Keeps its working storage, so laying out a text of a size seen before does not
// allocate.
class TextLayout {
public:
    TextLayout() {
        chars.reserve(256);
        lines.reserve(32);
    }
    // Replaces `out` with the quads; returns the font size used (the best fit's choice, or fontSize).
    int Build(GlyphAtlas& atlas, const std::vector<TextRun>& runs, const TextSettings& settings,
              std::vector<UIVertex>& out);
    // Width and height the text takes at its size, unwrapped lines broken only where the text breaks them.
    struct Extent {
        float width = 0.0f, height = 0.0f;
        int lines = 0;
    };
    const Extent& LastExtent() const { return extent; }

private:
    struct Char {
        char32_t code;
        int size;  // local units before best fit
        FontStyle style;
        Color color;
        bool hasColor;
    };
    struct Line {
        std::size_t begin, end;  // chars
        float width, height, ascender;
        int maxSize;
    };
    void Decode(const std::vector<TextRun>& runs, int fontSize);
    // Breaks the chars into lines at `scale` times their sizes; the total height.
    float Break(GlyphAtlas& atlas, const TextSettings& s, float scale);
    int PixelSize(int size, float scale, float ppu) const;

    std::vector<Char> chars;
    std::vector<Line> lines;
    Extent extent;
};

}  // namespace platform
