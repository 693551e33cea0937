#include "platform/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "support/AllocationCount.h"

namespace {

// A label popping in grows through every pixel size on its way: each new size is rasterised in the frame it
// shows, and must not allocate. Asked again, a size gives the glyph it gave before.
TEST(GlyphAtlasTest, ATextGrowingThroughEverySizeRasterisesWithoutAllocatingAndKeepsItsGlyphs) {
    platform::GlyphAtlas atlas;
    const long long before = test_support::AllocationCount();
    for (int px = 2; px <= 120; ++px)
        for (char32_t c : U"GO! SMALL WHEELS")
            if (c) atlas.Get(c, px, platform::FontStyle::Bold);
    if (before >= 0) {
        EXPECT_EQ(test_support::AllocationCount() - before, 0);
    }
    const platform::Glyph g = atlas.Get(U'G', 64, platform::FontStyle::Bold);
    EXPECT_TRUE(g.valid);
    EXPECT_GT(g.width, 0);
    const unsigned version = atlas.Version();
    const platform::Glyph again = atlas.Get(U'G', 64, platform::FontStyle::Bold);
    EXPECT_EQ(atlas.Version(), version) << "a glyph asked again is not rasterised again";
    EXPECT_EQ(again.x, g.x);
    EXPECT_EQ(again.y, g.y);
    EXPECT_EQ(again.advance, g.advance);
}

// Far more glyphs than the atlas holds: it starts over (texts lay out again) and every glyph it gives stays whole.
TEST(GlyphAtlasTest, OverfilledTheAtlasStartsOverAndStillGivesWholeGlyphs) {
    platform::GlyphAtlas atlas;
    const unsigned generation = atlas.Generation();
    const platform::Glyph first = atlas.Get(U'A', 24, platform::FontStyle::Regular);
    for (int px = 8; px <= 40; ++px)
        for (char32_t c = U'!'; c <= U'~'; ++c) {
            const platform::Glyph& g = atlas.Get(c, px, platform::FontStyle::Regular);
            ASSERT_TRUE(g.valid);
            ASSERT_LE(g.x + g.width, platform::GlyphAtlas::kSize);
            ASSERT_LE(g.y + g.height, platform::GlyphAtlas::kSize);
        }
    EXPECT_GT(atlas.Generation(), generation);
    const platform::Glyph later = atlas.Get(U'A', 24, platform::FontStyle::Regular);
    EXPECT_EQ(later.advance, first.advance);
    EXPECT_EQ(later.width, first.width);
}

}  // namespace
