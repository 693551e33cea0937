/*
 * Turns styled runs into glyph quads by way of two shared buffers, chars and lines. Build has
 * Decode flatten the runs into one entry per code point, then has Break cut those entries into
 * lines measured by the atlas's advances, and last drops, aligns and emits the lines. With best
 * fit on, Break runs once per trial size and overwrites lines each time, so the lines in place are
 * those of the latest call. Glyphs are fetched at whole pixel sizes, and their metrics are divided
 * by pixels per unit to return to local units.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Decodes one UTF-8 sequence at `i` (a malformed byte reads as U+FFFD).
char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the payload bits of the lead byte: E4 B8 AD has two further bytes, so 0x0F
    // leaves 4, and the loop builds 0x138, then 0x4E2D.
    char32_t c = b & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so the next call decodes it as a
        // start of its own.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

// Chinese and other wide scripts break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

void TextLayout::Decode(const std::vector<TextRun>& runs, int fontSize) {
    chars.clear();
    for (const TextRun& run : runs) {
        // The bits match FontStyle's values: bold 1, italic 2, both 3.
        const FontStyle style = static_cast<FontStyle>((run.bold ? 1 : 0) | (run.italic ? 2 : 0));
        const int size = run.size > 0 ? run.size : fontSize;
        // No increment here: NextCodepoint moves i on by at least one byte, even for malformed
        // input.
        for (std::size_t i = 0; i < run.text.size();)
            chars.push_back({NextCodepoint(run.text, i), size, style, run.color, run.hasColor});
    }
}

int TextLayout::PixelSize(int size, float scale, float ppu) const {
    // Never below one pixel, however small the scale. Size 14 at scale 1 and 1.5 pixels per unit
    // gives 21.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale * ppu)));
}

float TextLayout::Break(GlyphAtlas& atlas, const TextSettings& s, float scale) {
    lines.clear();
    const float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : 1.0f;
    const float limit = s.rect.width;
    Line line{0, 0, 0.0f, 0.0f, 0.0f, 0};
    std::size_t lastBreak = 0;  // one past the last space on the line, 0 for none
    // Closes the line at end (exclusive) and opens the next one at next; a newline passes i and i
    // + 1, so it belongs to neither line. A line without characters takes its height from
    // fontSize.
    auto finish = [&](std::size_t end, std::size_t next) {
        line.end = end;
        const int size = line.maxSize > 0 ? line.maxSize : s.fontSize;
        const int px = PixelSize(size, scale, ppu);
        line.height = atlas.LineHeight(px) / ppu * s.lineSpacing;
        line.ascender = atlas.Ascender(px) / ppu;
        // The width without trailing spaces.
        float w = 0.0f;
        std::size_t last = end;
        while (last > line.begin && chars[last - 1].code == U' ')
            --last;
        for (std::size_t k = line.begin; k < last; ++k)
            w += atlas.Get(chars[k].code, PixelSize(chars[k].size, scale, ppu), chars[k].style).advance / ppu;
        line.width = w;
        lines.push_back(line);
        line = Line{next, next, 0.0f, 0.0f, 0.0f, 0};
        lastBreak = 0;
    };
    float x = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.code == U'\n') {
            finish(i, i + 1);
            x = 0.0f;
            continue;
        }
        const float advance = atlas.Get(c.code, PixelSize(c.size, scale, ppu), c.style).advance / ppu;
        // With one unit per character and a limit of 4, "ab cd" overflows at d: lastBreak is 3, so
        // the line ends there with width 2, and c moves down with d. Requiring i > line.begin puts
        // at least one character on each line, so a rectangle narrower than a glyph still makes
        // progress. Spaces never wrap; they may hang past the limit.
        if (s.wrap && x + advance > limit + 0.01f && i > line.begin && c.code != U' ') {
            // Back to the last space, or break here for a word longer than the line and for wide scripts.
            const std::size_t at = lastBreak > line.begin && !BreaksAnywhere(c.code) ? lastBreak : i;
            finish(at, at);
            x = 0.0f;
            // Characters between the break and i now open the new line, so the pen position and
            // largest size are gathered again from them.
            for (std::size_t k = line.begin; k < i; ++k) {
                x += atlas.Get(chars[k].code, PixelSize(chars[k].size, scale, ppu), chars[k].style).advance / ppu;
                line.maxSize = std::max(line.maxSize, chars[k].size);
            }
        }
        x += advance;
        line.maxSize = std::max(line.maxSize, c.size);
        if (c.code == U' ' || BreaksAnywhere(c.code)) lastBreak = i + 1;
    }
    // Runs even without characters: empty text gives one line, and text ending in a newline gives
    // a blank last one.
    finish(chars.size(), chars.size());
    float total = 0.0f;
    for (Line& l : lines) {
        if (l.maxSize == 0) l.maxSize = s.fontSize;
        total += l.height;
    }
    return total;
}

int TextLayout::Build(GlyphAtlas& atlas, const std::vector<TextRun>& runs, const TextSettings& s,
                      std::vector<UIVertex>& out) {
    out.clear();
    Decode(runs, s.fontSize);
    out.reserve(chars.size() * 4);  // at most a quad per char: one allocation for a text that grew
    float scale = 1.0f;
    int used = s.fontSize;
    // A font size of 0 is left out because the scale divides by it.
    if (s.bestFit && s.fontSize > 0) {
        // The largest whole size that fits, by halving the range.
        int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize);
        auto fits = [&](int size) {
            // Runs with their own size scale along: at fontSize 14, a trial of 21 gives 1.5, and a
            // run of 28 is measured at 42.
            const float k = static_cast<float>(size) / static_cast<float>(s.fontSize);
            const float h = Break(atlas, s, k);
            if (h > s.rect.height + 0.01f) return false;
            for (const Line& l : lines)
                if (l.width > s.rect.width + 0.01f) return false;
            return true;
        };
        // Rounding mid up lets lo = mid always advance. From 10 to 40 the first trial is 25, then
        // 33 or 17. The lowest size is never tried, so it is used even if it does not fit.
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (fits(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        used = lo;
        scale = static_cast<float>(lo) / static_cast<float>(s.fontSize);
    }
    // The last trial may have been a size that was rejected, so the lines are broken again at the
    // chosen scale.
    float total = Break(atlas, s, scale);
    if (s.truncate) {
        float h = 0.0f;
        std::size_t keep = 0;
        for (; keep < lines.size(); ++keep) {
            if (keep > 0 && h + lines[keep].height > s.rect.height + 0.01f) break;
            h += lines[keep].height;
        }
        lines.resize(keep);
        total = h;
    }
    extent = {0.0f, total, static_cast<int>(lines.size())};
    for (const Line& l : lines)
        extent.width = std::max(extent.width, l.width);

    const float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : 1.0f;
    // Alignment 5, for example, gives row 1 and column 2: middle right.
    const int row = s.alignment / 3, column = s.alignment % 3;
    // Local y points up, so lines are set from yMax downwards.
    float top = s.rect.yMax();
    if (row == 1) top -= (s.rect.height - total) * 0.5f;
    if (row == 2) top -= s.rect.height - total;
    const float texel = 1.0f / static_cast<float>(GlyphAtlas::kSize);
    for (const Line& l : lines) {
        float x = s.rect.xMin();
        if (column == 1) x += (s.rect.width - l.width) * 0.5f;
        if (column == 2) x += s.rect.width - l.width;
        // Whole pixels keep the glyphs crisp.
        const float baseline = std::round((top - l.ascender) * ppu) / ppu;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const Char& c = chars[k];
            const Glyph g = atlas.Get(c.code, PixelSize(c.size, scale, ppu), c.style);
            if (g.width > 0 && g.height > 0) {
                // Only the quad is rounded; x itself keeps its fraction, so rounding errors do not
                // add up along the line.
                const float x0 = std::round(x * ppu + static_cast<float>(g.bearingX)) / ppu;
                const float y1 = baseline + static_cast<float>(g.bearingY) / ppu;
                const float x1 = x0 + static_cast<float>(g.width) / ppu, y0 = y1 - static_cast<float>(g.height) / ppu;
                const float u0 = static_cast<float>(g.x) * texel, u1 = static_cast<float>(g.x + g.width) * texel;
                const float v0 = static_cast<float>(g.y) * texel, v1 = static_cast<float>(g.y + g.height) * texel;
                // A run's own colour is still multiplied by the block's alpha, so fading the whole
                // text fades coloured runs too.
                const Color color =
                    c.hasColor ? Color(c.color.r, c.color.g, c.color.b, c.color.a * s.color.a) : s.color;
                // Corners go bottom left, top left, top right, bottom right. Atlas rows count from
                // the top, so the upper edge takes v0.
                out.push_back({Vector3(x0, y0, 0), color, Vector2(u0, v1), Vector2()});
                out.push_back({Vector3(x0, y1, 0), color, Vector2(u0, v0), Vector2()});
                out.push_back({Vector3(x1, y1, 0), color, Vector2(u1, v0), Vector2()});
                out.push_back({Vector3(x1, y0, 0), color, Vector2(u1, v1), Vector2()});
            }
            x += g.advance / ppu;
        }
        top -= l.height;
    }
    return used;
}

}  // namespace platform
