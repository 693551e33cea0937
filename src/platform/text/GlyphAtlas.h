#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The faces the UI text draws with: a bold face for the game's labels, its oblique, the regular face, and a
// face with Chinese glyphs that stands in for any character the others lack.
enum class FontStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// One rasterised glyph: where it lies in the atlas and how it sits on the baseline (pixels of its size).
struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels; rows from the top
    int bearingX = 0, bearingY = 0;           // left edge from the pen, top edge above the baseline
    float advance = 0.0f;
    bool valid = false;
};

// Glyphs rasterised with FreeType into one 8-bit coverage atlas, each once per face and pixel size. The atlas is
// drawn from; `Version()` changes when pixels were added (upload again) and `Generation()` when it filled up and
// started over (every cached text must lay itself out again).
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    // Opens the fonts from the system's font folders; throws with the missing file's name when the Latin face
    // is not there (the Chinese one is optional: its characters draw as boxes without it).
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Glyph& Get(char32_t codepoint, int pixelSize, FontStyle style);
    // Line metrics of the main face at a pixel size.
    float Ascender(int pixelSize) const;
    float LineHeight(int pixelSize) const;

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    unsigned Version() const { return version; }
    unsigned Generation() const { return generation; }

private:
    struct Face;
    // The glyph table is open-addressed in storage made once, so that a text growing or shrinking on screen
    // (each frame a new pixel size) rasterises without allocating. Key 0 marks a free slot.
    struct Slot {
        std::uint64_t key = 0;
        Glyph glyph;
    };
    static constexpr std::size_t kSlots = 8192;
    static constexpr std::size_t kMaxGlyphs = kSlots * 3 / 4;  // beyond this the atlas starts over
    bool Place(int w, int h, int& x, int& y);
    void StartOver();
    Slot& SlotOf(std::uint64_t key);

    std::vector<std::unique_ptr<Face>> faces;  // by FontStyle, then the fallback last
    std::vector<Slot> glyphs;
    std::size_t glyphCount = 0;
    std::vector<std::uint8_t> pixels;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    unsigned version = 1, generation = 1;
};

}  // namespace platform
