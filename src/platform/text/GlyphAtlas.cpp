/*
 * Renders glyphs on demand with FreeType into a single one-byte-per-pixel atlas and caches them by
 * codepoint, size and style. Get looks in an open-addressed table first; on a miss it picks a
 * face, renders, packs the bitmap onto a shelf and stores the result. Nothing is evicted singly:
 * when the table limit or the pixel space runs out, StartOver clears both, and positions handed
 * out earlier no longer hold.
 */
#include "platform/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace platform {

namespace {

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType does not start");
        return l;
    }();
    return library;
}

// Debian's font packages: fonts-dejavu-core and fonts-wqy-microhei.
constexpr const char* kFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy",
                                     "/usr/local/share/fonts"};

// Directories are tried in order and the first match wins. The error_code overload makes an
// unreadable directory count as a miss instead of throwing; no match gives an empty string.
std::string FindFont(const char* file) {
    for (const char* dir : kFontDirs) {
        const std::filesystem::path p = std::filesystem::path(dir) / file;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

}  // namespace

// Owns one FreeType face, which stays null when its font is missing. The pixel size is state of
// the face, so it is remembered here to skip needless changes.
struct GlyphAtlas::Face {
    FT_Face face = nullptr;
    int size = 0;
    bool synthesiseBold = false;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
    void SetSize(int pixelSize) {
        if (size == pixelSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        size = pixelSize;
    }
};

GlyphAtlas::GlyphAtlas() : glyphs(kSlots), pixels(static_cast<std::size_t>(kSize) * kSize, 0) {
    // The game's labels are set in the bold face; <b> thickens it further, <i> slants it.
    const char* files[] = {"DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf",
                           "DejaVuSans-BoldOblique.ttf", "wqy-microhei.ttc"};
    // The position in this list is the numeric style that Get uses as an index; the last entry is
    // the fallback for characters the styled face lacks.
    for (const char* file : files) {
        auto f = std::make_unique<Face>();
        const std::string path = FindFont(file);
        if (path.empty() || FT_New_Face(Library(), path.c_str(), 0, &f->face) != 0) {
            f->face = nullptr;
            // The list is empty only for the first file, so just that font is mandatory.
            if (faces.empty()) throw std::runtime_error(std::string("no font ") + file + " (fonts-dejavu-core)");
        }
        faces.push_back(std::move(f));
    }
    faces[1]->synthesiseBold = true;
    faces[3]->synthesiseBold = true;
    // A missing slanted face falls back on the upright one.
    for (int s = 2; s < 4; ++s)
        if (!faces[s]->face) FT_New_Face(Library(), FindFont(files[0]).c_str(), 0, &faces[s]->face);
}

GlyphAtlas::~GlyphAtlas() = default;

float GlyphAtlas::Ascender(int pixelSize) const {
    const FT_Face f = faces[0]->face;
    // Scales font design units to pixels: an ascender of 1536 at 2048 units per EM and 16 pixels
    // gives 12.
    return static_cast<float>(f->ascender) * static_cast<float>(pixelSize) / static_cast<float>(f->units_per_EM);
}

float GlyphAtlas::LineHeight(int pixelSize) const {
    const FT_Face f = faces[0]->face;
    return static_cast<float>(f->height) * static_cast<float>(pixelSize) / static_cast<float>(f->units_per_EM);
}

// Packs left to right on shelves as tall as their tallest glyph, keeping one empty pixel between
// neighbours and at the borders. On a fresh shelf a glyph 10 wide gets x 1 and the next starts at
// 12. On failure x and y are left untouched.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (shelfX + w + 1 > kSize) {
        shelfY += shelfHeight + 1;
        shelfX = 1;
        shelfHeight = 0;
    }
    if (shelfY + h + 1 > kSize) return false;
    x = shelfX;
    y = shelfY;
    shelfX += w + 1;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

void GlyphAtlas::StartOver() {
    std::fill(glyphs.begin(), glyphs.end(), Slot{});
    glyphCount = 0;
    std::fill(pixels.begin(), pixels.end(), 0);
    shelfX = shelfY = 1;
    shelfHeight = 0;
    // The generation changes only when old positions become void, while the version also moves
    // with each stored bitmap.
    ++generation;
    ++version;
}

// Returns the slot holding the key, or the empty one where it belongs. The shift leaves 13 bits,
// and the mask needs kSlots to be a power of two. Probing for an absent key ends only at an empty
// slot, so kMaxGlyphs must stay below kSlots.
GlyphAtlas::Slot& GlyphAtlas::SlotOf(std::uint64_t key) {
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 51) & (kSlots - 1);
    while (glyphs[i].key != 0 && glyphs[i].key != key)
        i = (i + 1) & (kSlots - 1);
    return glyphs[i];
}

const Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize, FontStyle style) {
    // The upper limit also keeps the key's fields apart: 512 << 4 is 8192, far below bit 24 where
    // the codepoint starts.
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Never 0: the pixel size is at least 1.
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 24) |
                              (static_cast<std::uint64_t>(pixelSize) << 4) | static_cast<std::uint64_t>(style);
    if (Slot& found = SlotOf(key); found.key == key) return found.glyph;
    if (glyphCount >= kMaxGlyphs) StartOver();
    Face* face = faces[static_cast<std::size_t>(style)].get();
    FT_UInt index = FT_Get_Char_Index(face->face, codepoint);
    // Index 0 means the face lacks the character. If the fallback lacks it too, the styled face's
    // own missing-glyph shape is drawn.
    if (index == 0 && faces.back()->face) {
        if (FT_UInt fallback = FT_Get_Char_Index(faces.back()->face, codepoint); fallback != 0) {
            face = faces.back().get();
            index = fallback;
        }
    }
    Glyph g;
    face->SetSize(pixelSize);
    // A glyph that fails to load or render is still cached with default values, so it is not tried
    // again until the atlas starts over.
    if (FT_Load_Glyph(face->face, index, FT_LOAD_DEFAULT) == 0) {
        // Has to precede rendering, since it thickens the outline the bitmap is made from.
        if (face->synthesiseBold) FT_GlyphSlot_Embolden(face->face->glyph);
        if (FT_Render_Glyph(face->face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_GlyphSlot slot = face->face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            g.width = static_cast<int>(bm.width);
            g.height = static_cast<int>(bm.rows);
            g.bearingX = slot->bitmap_left;
            g.bearingY = slot->bitmap_top;
            // Advances come in 1/64 pixel: 640 is 10 pixels.
            g.advance = static_cast<float>(slot->advance.x) / 64.0f;
            g.valid = true;
            // A space has an advance but no bitmap, and takes no atlas room.
            if (g.width > 0 && g.height > 0) {
                if (!Place(g.width, g.height, g.x, g.y)) {
                    StartOver();
                    // Too large even for an empty atlas: a zero size makes the copy below do
                    // nothing, but the advance is kept.
                    if (!Place(g.width, g.height, g.x, g.y)) g.width = g.height = 0;
                }
                // Rows are pitch bytes apart in the source, which may exceed the width, and kSize
                // apart in the atlas.
                for (int row = 0; row < g.height; ++row)
                    std::copy_n(bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch, g.width,
                                pixels.begin() + static_cast<std::ptrdiff_t>(g.y + row) * kSize + g.x);
                ++version;
            }
        }
    }
    // Placing the glyph may have started the atlas over: find its slot again.
    Slot& slot = SlotOf(key);
    slot.key = key;
    slot.glyph = g;
    ++glyphCount;
    // The reference points into the table, so a later Get that starts the atlas over overwrites
    // it.
    return slot.glyph;
}

}  // namespace platform
