// Text layout with the game's two fonts: widths and kerning, wrapping, alignment, cutting and best fit,
// outlines in the glyph pages, UTF-8, and layouts made once per change.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/assets/Fields.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/render/text/Utf8.h"

using namespace Engine;

namespace {

// Lays out strings with two font assets and compares the resulting lines, quads, carets and sizes
// with the style and box that went in. The fixture holds a Runtime whose asset root is the test
// assets, and Style takes its fonts from there. Tests change single fields of that style and pass
// it to Layout, while Width, LineText and ExpectInside read the result back. Later tests go past
// Layout: to the pixels in the glyph cache, to the vertices EmitQuads writes, and to the caches
// that decide when a layout is built again.
class TextTest : public ::testing::Test {
protected:
    TextTest() : runtime(Options()) {}
    // Static, because the constructor calls it to make the Runtime, before that member exists.
    static RuntimeOptions Options() {
        RuntimeOptions o;
        o.assetRoot = KIRO_TEST_DIR "/engine/assets";
        return o;
    }
    // The style keeps the address of the font data that Assets hands out, not a copy, so it is
    // only good while that data stays loaded.
    static TextStyle Style(const char* font = "fonts/dosis-extrabold", float size = 40) {
        TextStyle s;
        s.font = &Assets::Get().Data<FontData>(font);
        s.fontSize = size;
        return s;
    }
    // A box of {0, 0} sets no limits, so nothing wraps here. Only the first line is measured; a
    // text with a newline would lose the rest.
    static float Width(const TextStyle& s, std::string_view text) {
        return Layout(s, text, {0, 0}).lines.at(0).width;
    }
    // begin and end are byte offsets into the text, so this must be given the same string that was
    // laid out.
    static std::string LineText(std::string_view text, const TextLine& l) {
        return std::string(text.substr(l.begin, l.end - l.begin));
    }
    // Checks both the ink of each quad and the layout's own bounds, since either could leave the
    // box while the other stays in.
    static void ExpectInside(const TextLayout& l, glm::vec2 box, const std::string& what) {
        // The slack grows with the box: one of 400 x 200 allows 0.4 units.
        const float e = 1e-3f * std::max(box.x, box.y);
        for (auto* quads : {&l.outlines, &l.fills}) {
            // A quad's uv span times the page size is its width in page pixels, so pixel is the
            // size of one of them in layout units: a quad 20 units wide that covers 40 pixels
            // gives 0.5.
            for (auto& q : *quads) {
                // The quad carries a transparent border pixel; its ink starts one pixel in.
                glm::vec2 pixel = (q.max - q.min) /
                                  (glm::vec2(q.uv.z - q.uv.x, q.uv.w - q.uv.y) * float(GlyphCache::PageSize));
                EXPECT_GE(q.min.x + pixel.x, -e) << what;
                EXPECT_GE(q.min.y + pixel.y, -e) << what;
                EXPECT_LE(q.max.x - pixel.x, box.x + e) << what;
                EXPECT_LE(q.max.y - pixel.y, box.y + e) << what;
            }
        }
        EXPECT_GE(l.min.x, -e) << what;
        EXPECT_GE(l.min.y, -e) << what;
        EXPECT_LE(l.max.x, box.x + e) << what;
        EXPECT_LE(l.max.y, box.y + e) << what;
    }

    Runtime runtime;
};

TEST_F(TextTest, FontAssetsOpenTheirFilesAndAMissingFileIsAContentFault) {
    for (const char* path : {"fonts/cherrybomb", "fonts/dosis-extrabold"}) {
        FontFace& face = Assets::Get().Data<FontData>(path).Face();
        EXPECT_GT(face.Ascender(), 0.5f) << path;
        EXPECT_LT(face.Descender(), 0) << path;
        // The descender lies below the baseline and is negative, so subtracting it adds its depth
        // to the ascender.
        EXPECT_GE(face.LineHeight(), face.Ascender() - face.Descender()) << path;
    }
    FontData missing;
    DataNode node =
        DataNode::ParseText("type: FontData\nfile: nowhere/Missing.otf\n", "data/fonts/missing.yaml");
    LoadContext ctx;
    // ADD_FAILURE is reached only when nothing is thrown; an exception of another type escapes the
    // catch and fails the test through gtest.
    try {
        LoadFields(missing, node, ctx, {"type"});
        ADD_FAILURE() << "a missing font loaded";
    } catch (const ContentError& e) {
        // The file key stands on the second line of the parsed text, so the fault has to point at
        // the key and not at the start of the asset.
        EXPECT_EQ(e.Line(), 2);
        EXPECT_EQ(e.Field(), "file");
        EXPECT_NE(e.Message().find("/usr/share/fonts/opentype/nowhere/Missing.otf: no such font file"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(TextTest, WidthsScaleWithSizeAndPairsAreKerned) {
    TextStyle s = Style("fonts/dosis-extrabold", 40);
    float w = Width(s, "Köttbullar 123");
    // A loose floor of 120. Without it a width of zero would pass the doubling check below.
    EXPECT_GT(w, 40 * 3);
    TextStyle big = s;
    big.fontSize = 80;
    EXPECT_NEAR(Width(big, "Köttbullar 123"), 2 * w, 1e-3f * w);
    // Trailing spaces do not count.
    EXPECT_FLOAT_EQ(Width(s, "Köttbullar 123   "), w);
    for (const char* font : {"fonts/dosis-extrabold", "fonts/cherrybomb"}) {
        TextStyle f = Style(font, 100);
        // At size 100 the margin of 1 is a hundredth of the font size. Without kerning the pair
        // would be as wide as its two letters together and fail.
        EXPECT_LT(Width(f, "AV"), Width(f, "A") + Width(f, "V") - 1) << font;
    }
}

TEST_F(TextTest, LinesBreakAtSpacesWithinTheWidthAndAtNewlines) {
    TextStyle s = Style();
    s.align = TextAlign::Left;
    const std::string text = "the rider climbs the wave and dives under the breaking crest";
    const float width = 300;
    // A height of 0 leaves the block unbounded downwards, so only the width shapes the lines.
    TextLayout l = Layout(s, text, {width, 0});
    ASSERT_GE(l.lines.size(), 3u);
    std::string joined;
    for (auto& line : l.lines) {
        std::string part = LineText(text, line);
        EXPECT_LE(line.width, width) << part;
        EXPECT_NE(part.front(), ' ');
        EXPECT_NE(part.back(), ' ');
        joined += (joined.empty() ? "" : " ") + part;
    }
    // The space at a break belongs to neither line, so joining the parts with single spaces gives
    // the text back only if no word was lost, doubled or split.
    EXPECT_EQ(joined, text);
    // Each line is as full as it can be: the next word would not have fitted.
    for (std::size_t i = 0; i + 1 < l.lines.size(); ++i) {
        std::string next = LineText(text, l.lines[i + 1]);
        // When the next line is a single word, find returns npos and substr takes the whole line.
        std::string longer = LineText(text, l.lines[i]) + " " + next.substr(0, next.find(' '));
        EXPECT_GT(Width(s, longer), width) << longer;
    }
    // Without wrapping it is one line; a newline always breaks; a word longer than the line is split.
    s.wrap = false;
    EXPECT_EQ(Layout(s, text, {width, 0}).lines.size(), 1u);
    EXPECT_EQ(Layout(s, "first\nsecond", {width, 0}).lines.size(), 2u);
    s.wrap = true;
    // One word with no space to break at, so the width can only be kept by breaking inside it.
    TextLayout split = Layout(s, "Smörgåsbordsbuffén", {120, 0});
    EXPECT_GE(split.lines.size(), 2u);
    for (auto& line : split.lines) EXPECT_LE(line.width, 120);
}

TEST_F(TextTest, CaretsStandBeforeEachCharacterAndAfterTheLast) {
    TextStyle s = Style();
    s.align = TextAlign::Left;
    const std::string text = "Göta älv\nå";  // 10 code points in 12 bytes
    TextLayout l = Layout(s, text, {400, 200});
    // One caret for each code point and one after the last. Carets 0 to 8 lie on the first line, 8
    // being the one before the newline; 9 and 10 stand on either side of the last letter.
    ASSERT_EQ(l.carets.size(), 11u);
    for (std::size_t i = 1; i < 9; ++i) EXPECT_GT(l.carets[i].x, l.carets[i - 1].x) << i;  // the space too
    EXPECT_FLOAT_EQ(l.carets[0].y, l.lines[0].baseline);
    EXPECT_NEAR(l.carets[8].x, l.lines[0].left + l.lines[0].width, 1e-3f);  // before the newline
    EXPECT_FLOAT_EQ(l.carets[9].x, l.lines[1].left);
    EXPECT_FLOAT_EQ(l.carets[9].y, l.lines[1].baseline);
    EXPECT_GT(l.carets[10].x, l.carets[9].x);
    // y runs upwards, so the first baseline has the larger value and the difference is positive.
    EXPECT_NEAR(l.lineHeight, l.lines[0].baseline - l.lines[1].baseline, 1e-3f);
    // The height is one line from ascender to descender plus one line height for each further
    // line, here one.
    EXPECT_NEAR(l.extent.y, l.ascender - l.descender + l.lineHeight, 1e-3f);
    EXPECT_NEAR(l.extent.x, std::max(l.lines[0].width, l.lines[1].width), 1e-3f);
    s.lineSpacing = 1.5f;
    TextLayout spaced = Layout(s, text, {400, 200});
    // The factor applies to the line height of the unspaced layout, which l still holds.
    EXPECT_NEAR(spaced.lines[0].baseline - spaced.lines[1].baseline, 1.5f * l.lineHeight, 1e-3f);
    // An empty text still has its one caret, where the alignment puts the start of a line.
    s.align = TextAlign::Center;
    TextLayout empty = Layout(s, "", {400, 200});
    // ASSERT, because the next check reads caret 0.
    ASSERT_EQ(empty.carets.size(), 1u);
    EXPECT_FLOAT_EQ(empty.carets[0].x, 200);
    EXPECT_TRUE(empty.fills.empty());
}

TEST_F(TextTest, AlignmentPlacesTheBlockInItsBox) {
    const glm::vec2 box{400, 200};
    const float size = 40;
    struct Case {
        TextAlign h;
        TextVerticalAlign v;
    };
    for (auto h : {TextAlign::Left, TextAlign::Center, TextAlign::Right})
        for (auto v : {TextVerticalAlign::Top, TextVerticalAlign::Middle, TextVerticalAlign::Bottom}) {
            TextStyle s = Style("fonts/dosis-extrabold", size);
            s.align = h;
            s.verticalAlign = v;
            // The two lines differ in width, so aligning the block as a whole instead of each line
            // would show.
            TextLayout l = Layout(s, "Hello\nsea", box);
            std::string what =
                TraitsOf<TextAlign>().toText(&h) + " " + TraitsOf<TextVerticalAlign>().toText(&v);
            ASSERT_EQ(l.lines.size(), 2u);
            for (auto& line : l.lines) {
                float expected = h == TextAlign::Left     ? 0
                                 : h == TextAlign::Center ? box.x / 2 - line.width / 2
                                                          : box.x - line.width;
                EXPECT_NEAR(line.left, expected, 0.05f * size) << what;
            }
            EXPECT_GT(l.lines[0].baseline, l.lines[1].baseline) << what;
            // The vertical checks are looser than the horizontal ones, 12 units at this size,
            // because letters need not reach the top or bottom of their line.
            if (v == TextVerticalAlign::Top) EXPECT_NEAR(l.max.y, box.y, 0.3f * size) << what;
            if (v == TextVerticalAlign::Bottom) EXPECT_NEAR(l.min.y, 0, 0.3f * size) << what;
            if (v == TextVerticalAlign::Middle)
                EXPECT_NEAR((l.min.y + l.max.y) / 2, box.y / 2, 0.15f * size) << what;
            ExpectInside(l, box, what);
        }
    // An unbounded box: centred text is centred on the origin.
    TextLayout free = Layout(Style(), "+3", {0, 0});
    // The sum of the two edges is twice the centre, so a tolerance of 2 lets the centre be off by
    // 1.
    EXPECT_NEAR(free.min.x + free.max.x, 0, 2);
    EXPECT_NEAR(free.min.y + free.max.y, 0, 0.3f * 40);
}

TEST_F(TextTest, BestFitShrinksTextIntoItsBoxAndNeverLeavesIt) {
    const std::string sentence = "Catch the golden fish before the wave breaks over the reef";
    struct Case {
        const char* font;
        glm::vec2 box;
        std::string text;
        bool wrap;
    };
    for (const Case& c : {Case{"fonts/cherrybomb", {300, 100}, sentence, true},
                          Case{"fonts/dosis-extrabold", {300, 100}, sentence, true},
                          Case{"fonts/dosis-extrabold", {900, 60}, sentence, false},
                          Case{"fonts/cherrybomb", {160, 200}, "EXTRA NITRO BOOST UNLOCKED", true},
                          Case{"fonts/cherrybomb", {240, 90}, "PLAY", true},
                          // Accents rise above the font's ascender: the block moves down to keep them in.
                          Case{"fonts/cherrybomb", {900, 70}, "ÅLAND ÉTÉ", true}}) {
        TextStyle s = Style(c.font, 80);
        s.overflow = TextOverflow::BestFit;
        s.minSize = 8;
        s.maxSize = 80;
        // The outline adds ink outside the letters, so the fit has to leave room for it;
        // ExpectInside checks outlines as well as fills.
        s.outlineWidth = 4;
        s.wrap = c.wrap;
        TextLayout l = Layout(s, c.text, c.box);
        std::string what = std::string(c.font) + " " + c.text;
        EXPECT_TRUE(l.fits) << what;
        EXPECT_FALSE(l.truncated) << what;
        // Above minSize, so the size comes from fitting and not from hitting the floor.
        EXPECT_GT(l.fontSize, 8) << what;
        ExpectInside(l, c.box, what);
        // It is the largest size that fits: held a little larger, it has to be cut or split inside a word.
        if (l.fontSize < 80) {
            TextStyle larger = s;
            // With both limits equal the fit has no choice of size: a result of 40 is tried again
            // at exactly 41.2.
            larger.minSize = larger.maxSize = l.fontSize * 1.03f;
            TextLayout over = Layout(larger, c.text, c.box);
            // A line that ends before the text does, at a byte that is not a space, was broken
            // inside a word. The last line of an uncut text ends at size() and does not count.
            bool split = std::any_of(over.lines.begin(), over.lines.end(), [&](const TextLine& line) {
                return line.end < c.text.size() && c.text[line.end] != ' ';
            });
            EXPECT_TRUE(over.truncated || split) << what << " at " << l.fontSize;
        } else {
            // Only the short word may reach the upper limit; a sentence that did would mean the
            // box never constrained it.
            EXPECT_EQ(c.text, "PLAY");
        }
    }
    // Even at its smallest size too long: cut, but still inside.
    TextStyle s = Style("fonts/dosis-extrabold", 40);
    s.overflow = TextOverflow::BestFit;
    s.minSize = 30;
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += sentence + " ";
    TextLayout cut = Layout(s, longText, {300, 100});
    EXPECT_TRUE(cut.truncated);
    // fits speaks of what is shown, not of the whole text, so a cut layout can still fit.
    EXPECT_TRUE(cut.fits);
    EXPECT_FLOAT_EQ(cut.fontSize, 30);
    ExpectInside(cut, {300, 100}, "cut");
}

TEST_F(TextTest, TruncateDropsLinesAndEndsWithAnEllipsis) {
    TextStyle s = Style();
    s.overflow = TextOverflow::Truncate;
    s.wrap = false;
    const std::string text = "a score far too long for its little box";
    TextLayout l = Layout(s, text, {200, 0});
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_TRUE(l.truncated);
    EXPECT_TRUE(l.fits);
    // The bound takes in the ellipsis, so room for it must be kept when the line is cut.
    EXPECT_LE(l.max.x, 200);
    std::string shown = LineText(text, l.lines[0]);
    EXPECT_LT(shown.size(), text.size());
    // rfind from position 0 can only match at the start, so this asks whether the shown part is a
    // prefix of the text. The line's byte range therefore leaves the ellipsis out.
    EXPECT_EQ(text.rfind(shown, 0), 0u);
    // One more glyph than the line's own characters: the ellipsis.
    std::size_t glyphs = 0;
    // The text is plain ASCII, so bytes and characters agree, and spaces are skipped because they
    // get no quad.
    for (char ch : shown) glyphs += ch != ' ';
    EXPECT_EQ(l.fills.size(), glyphs + 1);

    s.wrap = true;
    TextLayout lines = Layout(s, text, {200, 100});
    EXPECT_TRUE(lines.truncated);
    // At size 40 a box 100 high has room for two lines at most.
    EXPECT_LE(lines.lines.size(), 2u);
    ExpectInside(lines, {200, 100}, "wrapped");
    // Overflow leaves everything.
    s.overflow = TextOverflow::Overflow;
    TextLayout all = Layout(s, text, {200, 100});
    EXPECT_FALSE(all.truncated);
    // Nothing is dropped, and fits is what tells the caller that the text runs out of the box.
    EXPECT_FALSE(all.fits);
    EXPECT_GT(all.lines.size(), lines.lines.size());
}

TEST_F(TextTest, OutlinesAreRasterisedRoundTheGlyphAndDrawnUnderIt) {
    FontFace& face = Assets::Get().Data<FontData>("fonts/cherrybomb").Face();
    GlyphCache& cache = GlyphCache::Get();
    unsigned o = face.Metrics('O').index;
    const GlyphImage& fill = cache.Image(face, o, 64, 0);
    // fill is read again after this call, so the cache has to keep earlier references valid while
    // it adds images.
    const GlyphImage& outline = cache.Image(face, o, 64, 4);
    ASSERT_TRUE(fill.page && outline.page);
    ASSERT_FALSE(fill.page->Pixels().empty()) << "without a GL back end the page keeps its pixels";
    // Four pixels of outline on each side make the image 8 wider; the slack of 2 covers rounding
    // to whole pixels.
    EXPECT_NEAR(outline.size.x - fill.size.x, 8, 2);
    EXPECT_NEAR(outline.size.y - fill.size.y, 8, 2);
    // Across the middle row, measured from the pen: the outline starts about 4 pixels before the fill.
    auto leftmost = [](const GlyphImage& g, float penY) {
        const auto& px = g.page->Pixels();
        int x0 = static_cast<int>(std::lround(g.uv.x * GlyphCache::PageSize));
        int yTop = static_cast<int>(std::lround(g.uv.y * GlyphCache::PageSize));
        // Rows run downwards in the page while penY runs upwards from the pen. With an image 40
        // high and penY 20 above its bottom edge, the row is yTop + 39 - 20 = yTop + 19.
        int row = yTop + static_cast<int>(g.size.y) - 1 - static_cast<int>(penY - g.offset.y);
        for (int x = 0; x < static_cast<int>(g.size.x); ++x)
            if (px[static_cast<std::size_t>(row) * GlyphCache::PageSize + static_cast<std::size_t>(x0 + x)] >
                128)
                return g.offset.x + static_cast<float>(x);
        // No ink in the row gives a huge value, so the comparison below fails instead of passing
        // by chance.
        return 1e9f;
    };
    // One height above the pen serves both images; their own middles need not be at the same
    // place.
    float middle = fill.offset.y + fill.size.y / 2;
    EXPECT_NEAR(leftmost(fill, middle) - leftmost(outline, middle), 4, 1.5f);

    TextStyle s = Style("fonts/cherrybomb", 64);
    s.outlineWidth = 4;
    s.outlineColor = Color::Hex(0x1B2A49);
    s.color = Color::Hex(0xFFD84A);
    TextLayout l = Layout(s, "GO", {0, 0});
    ASSERT_EQ(l.outlines.size(), 2u);
    ASSERT_EQ(l.fills.size(), 2u);
    DrawList list;
    EmitQuads(l, list, SortKey{}, glm::mat4(1));
    // front and back below need at least one vertex.
    ASSERT_FALSE(list.Commands().empty());
    // Order in the list is paint order, so the outline's colour has to come first and the fill's
    // last.
    EXPECT_EQ(list.Vertices().front().color, s.outlineColor.ToPremultipliedRGBA8());
    EXPECT_EQ(list.Vertices().back().color, s.color.ToPremultipliedRGBA8());
    // Two letters with an outline and a fill each are four quads of four vertices.
    EXPECT_EQ(list.Vertices().size(), 16u);
}

TEST_F(TextTest, Utf8TextDrawsEveryCharacter) {
    TextStyle s = Style();
    for (std::string_view text : {std::string_view("Köttbullar"),
                                  std::string_view("Smörgåsbord à la crème brûlée, ¡olé! Ñandú €5")}) {
        std::size_t at = 0, inked = 0;
        FontFace& face = s.font->Face();
        while (at < text.size()) {
            // Next moves at past the character it read, which is what ends this loop.
            char32_t cp = Utf8::Next(text, at);
            ASSERT_NE(cp, Utf8::Replacement);
            EXPECT_TRUE(face.Has(cp)) << static_cast<unsigned>(cp);
            inked += cp != ' ';
        }
        TextLayout l = Layout(s, text, {0, 0});
        // One quad for each character other than a space.
        EXPECT_EQ(l.fills.size(), inked) << text;
        EXPECT_EQ(l.lines[0].end, text.size());
    }
    // Broken sequences read as one replacement each and the text goes on.
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // In turn: a lead byte at the end of the text, a lead byte followed by a plain character that
    // must survive, an overlong form, an encoded surrogate, and a stray continuation byte before a
    // valid euro sign.
    for (const Case& c : {Case{"a\xC3", U"a\uFFFD"}, Case{"\xC3(b", U"\uFFFD(b"}, Case{"\xC0\xAF", U"\uFFFD"},
                          Case{"\xED\xA0\x80z", U"\uFFFDz"}, Case{"\x80\xE2\x82\xAC", U"\uFFFD\u20AC"}}) {
        std::u32string got;
        // The loop ends only if Next also advances on broken bytes.
        for (std::size_t at = 0; at < c.bytes.size();) got += Utf8::Next(c.bytes, at);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(TextTest, ALayoutIsMadeOncePerChange) {
    TextStyle s = Style("fonts/dosis-extrabold", 1);
    TextLayoutCache cache;
    const TextLayout* first = &cache.Get(s, "+3", {0, 0}, 61);
    // Comparing addresses shows that the stored layout itself comes back, not an equal one made
    // anew.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(&cache.Get(s, "+3", {0, 0}, 62.5f), first);  // the same pixel step
    EXPECT_EQ(cache.Builds(), 1u);
    cache.Get(s, "+4", {0, 0}, 60);
    s.color = Color::Hex(0xFF8A3D);
    cache.Get(s, "+4", {0, 0}, 60);
    cache.Get(s, "+4", {0, 0}, 120);  // drawn twice as large: sharper glyphs
    // One build each for "+3", for "+4", for the changed colour and for the doubled scale.
    EXPECT_EQ(cache.Builds(), 4u);

    auto object = Object::Create("Score");
    auto& text = object->AddComponent<TextRenderer>();
    text.style = Style("fonts/dosis-extrabold", 1);
    text.text = "+3";
    object->SetPosition({15, 2, 0});
    auto [lo, hi] = text.Bounds();
    EXPECT_NEAR((lo.x + hi.x) / 2, 15, 0.1f);
    EXPECT_NEAR((lo.y + hi.y) / 2, 2, 0.3f);
    EXPECT_LT(hi.x - lo.x, 1.5f);
    text.Bounds();
    text.CurrentLayout();
    // Two calls of Bounds and one of CurrentLayout share a single build.
    EXPECT_EQ(text.LayoutBuilds(), 1u);
    // text is a plain field and nothing is notified of the change; the next call of Bounds has to
    // discover it.
    text.text = "+30";
    EXPECT_GT(text.Bounds().second.x, hi.x);
    EXPECT_EQ(text.LayoutBuilds(), 2u);
}

TEST_F(TextTest, WorldTextDrawsItsOutlineUnderItsFillWhereItStandsAndLaysOutOnce) {
    // The screen size is static state, so the test starts from a reset and sets its own.
    Screen::Reset();
    Screen::SetSize(1280, 720);
    auto cam = Object::Create("Camera");
    // The text stands at z 0, so its distance from the camera is 34, the value given to
    // PixelsPerUnitAt below.
    cam->SetPosition({0, 0, -34});
    auto& camera = cam->AddComponent<Camera>();
    auto score = Object::Create("Score");
    score->SetPosition({4, 2, 0});
    auto& text = score->AddComponent<TextRenderer>();
    text.text = "+3";
    text.style = Style("fonts/cherrybomb", 1.2f);
    text.style.outlineWidth = 0.08f;
    text.style.color = Color::Hex(0xFFD84A);
    DrawList list;
    for (int i = 0; i < 3; ++i) Graphics::Get().Collect(camera, list);
    EXPECT_EQ(text.LayoutBuilds(), 1u);
    // The same list went through three Collect calls, so 16 vertices also means that each call
    // starts it afresh.
    ASSERT_EQ(list.Vertices().size(), 16u);  // two outlines, two fills
    EXPECT_EQ(list.Vertices().front().color, text.style.outlineColor.ToPremultipliedRGBA8());
    EXPECT_EQ(list.Vertices().back().color, text.style.color.ToPremultipliedRGBA8());
    // Starts inside out, so the first vertex sets both corners.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (auto& v : list.Vertices()) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    EXPECT_NEAR((lo.x + hi.x) / 2, 4, 0.1f);
    EXPECT_NEAR((lo.y + hi.y) / 2, 2, 0.2f);
    // Drawn at the camera's pixel size: 1.2 units at 720 / 18.2 pixels a unit.
    EXPECT_EQ(text.CurrentLayout().rasterPixels, RasterPixels(1.2f * camera.PixelsPerUnitAt(34)));
    Screen::Reset();
}

}  // namespace
