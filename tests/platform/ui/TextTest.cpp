// Texts: UTF-8 read safely, Spanish letters found in the face, laid out in
// their rectangles, and a missing face handled.
#include <set>

#include <gmock/gmock.h>

#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"
#include "tests/platform/ui/InterfaceFixture.h"

using interface_tests::InterfaceFixture;
using platform::ui::Font;
using platform::ui::GlyphAtlas;
using platform::ui::GlyphQuad;
using platform::ui::InterfaceSystem;
using platform::ui::Rect;
using platform::ui::TextAlignment;
using platform::ui::TextLayout;
using platform::ui::Utf8;

// Follows text from bytes to quads: Utf8 turns bytes into code points, TextLayout places them with
// a Font and a GlyphAtlas, and the interface system draws Text components as overlay quads. The
// FontFace tests call the layout directly, with a font and an atlas made anew for each test. The
// InterfaceFixture tests load a scene and must step a frame before they read the overlay. The quad
// counts rest on one rule: a visible letter gives one quad, a space or a line break none.
TEST(Utf8Text, MalformedBytesReadAsReplacementsAndNothingIsReadPastTheEnd) {
    const struct {
        const char* what;
        std::string bytes;
        // In these cases a malformed sequence costs one replacement per byte, not one for the
        // whole: ED A0 80 gives three and F4 90 80 80 gives four. Reading goes on at the very next
        // byte, so the z after a stray 80 survives.
        std::u32string letters;
    } cases[] = {
        {"plain", "abc", U"abc"},
        {"Spanish letters", "¿Qué año? ¡Ñu!", U"¿Qué año? ¡Ñu!"},
        {"a cut sequence at the end", "a\xC3", U"a\uFFFD"},
        {"a stray continuation byte", "\x80z", U"\uFFFDz"},
        {"an overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past Unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"four bytes", "\xF0\x9F\x94\x91", U"\U0001F511"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::decode(c.bytes), c.letters) << c.what;

    // Five bytes: two for ñ, two for ú and a lone lead byte. Each call takes one letter off the
    // end, so three calls empty the string and the fourth returns false.
    std::string s = "ñú\xC3";
    ASSERT_TRUE(Utf8::popBack(s));
    EXPECT_EQ(s, "ñú") << "a stray byte goes alone";
    ASSERT_TRUE(Utf8::popBack(s));
    EXPECT_EQ(s, "ñ");
    ASSERT_TRUE(Utf8::popBack(s));
    EXPECT_FALSE(Utf8::popBack(s));
    std::string built;
    for (char32_t c : std::u32string(U"¡Añadí ü!")) Utf8::append(built, c);
    EXPECT_EQ(built, "¡Añadí ü!");
}

class FontFace : public testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so no test lays out text with a
    // font that did not load.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(font.load(InterfaceSystem::defaultFontFile, error)) << error;
    }
    std::vector<GlyphQuad> lay(const std::string& text, const Rect& box, int size, TextAlignment a, bool wrap = true) {
        return TextLayout::layout(font, atlas, text, box, size, a, wrap);
    }
    Font font;
    GlyphAtlas atlas;
};

TEST_F(FontFace, EveryLatin1LetterHasAGlyph) {
    for (char32_t c = 0x20; c <= 0xFF; ++c) {
        if (c >= 0x7F && c <= 0xA0) continue;  // controls and the no-break space
        // Index 0 is the missing-glyph slot of a TrueType face, so any other index means the
        // letter has a glyph of its own.
        EXPECT_NE(font.glyphIndex(c), 0) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST_F(FontFace, SpanishTextWrapsIntoItsRectangle) {
    // The box is 200 wide and 300 high: too narrow for the sentence on one line at size 20, but
    // high enough for all its lines, so no letter may be left out.
    const Rect box{{100, 100}, {300, 400}};
    const std::string text = "¿Dónde está la llave? ¡Ábrela ya! Año, niño, pingüino, acción, Ñandú.";
    const auto quads = lay(text, box, 20, TextAlignment::UpperLeft);
    size_t inked = 0;
    // Counts decoded letters, not bytes, because an accented letter takes two bytes but gives one
    // quad.
    for (char32_t c : Utf8::decode(text)) inked += c != U' ';
    ASSERT_EQ(quads.size(), inked) << "one quad per visible letter";
    float lowest = 0;
    std::set<float> rows;
    for (const GlyphQuad& q : quads) {
        EXPECT_GE(q.rect.min.x, box.min.x);
        EXPECT_LE(q.rect.max.x, box.max.x);
        EXPECT_GE(q.rect.min.y, box.min.y);
        EXPECT_LE(q.rect.max.y, box.max.y);
        EXPECT_FALSE(q.rect.empty());
        EXPECT_LT(q.uvMin.x, q.uvMax.x);
        // Fatal, because the first quad's page is dereferenced after the loop.
        ASSERT_NE(q.page, nullptr);
        lowest = std::max(lowest, q.rect.max.y);
        rows.insert(q.rect.max.y);
    }
    // The lowest edge must pass 100 + 60 = 160, well below where a first line of size 20 ends.
    EXPECT_GT(lowest, box.min.y + 3 * 20) << "wrapped over several lines";

    // Each glyph's pixels are in the atlas page: some coverage inside its uv box.
    const GlyphQuad& first = quads.front();  // the inverted question mark
    // The uv box is a fraction of the page, so multiplying by the page's width and height gives
    // pixel bounds. Only pixels above 128 in channel 3 count, which leaves out the faint edges of
    // the glyph.
    int covered = 0;
    const auto& page = *first.page;
    for (int y = static_cast<int>(first.uvMin.y * page.height()); y < static_cast<int>(first.uvMax.y * page.height()); ++y)
        for (int x = static_cast<int>(first.uvMin.x * page.width()); x < static_cast<int>(first.uvMax.x * page.width()); ++x)
            covered += page.at(x, y)[3] > 128;
    EXPECT_GT(covered, 10);
}

TEST_F(FontFace, LinesAlignInTheirBoxAndWhatDoesNotFitIsLeftOut) {
    const Rect box{{0, 0}, {400, 100}};
    // Smallest rectangle around all the glyphs. It starts from the first quad, so the list must
    // not be empty.
    auto span = [](const std::vector<GlyphQuad>& q) {
        Rect r{q.front().rect.min, q.front().rect.max};
        for (auto& g : q) r = {glm::min(r.min, g.rect.min), glm::max(r.max, g.rect.max)};
        return r;
    };
    const auto left = span(lay("Niño", box, 24, TextAlignment::UpperLeft));
    const auto centre = span(lay("Niño", box, 24, TextAlignment::MiddleCenter));
    const auto right = span(lay("Niño", box, 24, TextAlignment::LowerRight));
    // Ink need not begin exactly where its letter's advance does, so the sides get 3 pixels of
    // tolerance. The vertical centre gets 6, since a line's height includes room that these
    // letters leave empty.
    EXPECT_NEAR(left.min.x, 0, 3);
    EXPECT_NEAR(centre.center().x, 200, 3);
    EXPECT_NEAR(right.max.x, 400, 3);
    EXPECT_LT(left.max.y, 40);
    EXPECT_NEAR(centre.center().y, 50, 6);
    EXPECT_GT(right.min.y, 60);

    // Four lines of 30 pixels don't fit 100: the last is left out.
    const auto lines = lay("uno\ndos\ntres\ncuatro", box, 30, TextAlignment::UpperLeft);
    // 3 + 3 + 4 = 10 quads: the fourth line is dropped whole, with none of its letters drawn.
    EXPECT_EQ(lines.size(), std::string("unodostres").size());
    // Without wrapping a long line runs on past the box.
    const auto runOn = lay("una frase bastante larga para la caja", {{0, 0}, {100, 100}}, 20, TextAlignment::UpperLeft,
                           false);
    // Beyond x = 100 but above y = 40: the text stayed on one line and was not dropped for being
    // too wide.
    EXPECT_GT(span(runOn).max.x, 100);
    EXPECT_LT(span(runOn).max.y, 40);
    // A word longer than the box breaks between letters.
    const auto longWord = lay("electroencefalografista", {{0, 0}, {60, 200}}, 20, TextAlignment::UpperLeft);
    EXPECT_LE(span(longWord).max.x, 60);
    EXPECT_GT(span(longWord).max.y, 40);
}

TEST_F(FontFace, AFullAtlasStartsAgainAndChangesItsGeneration) {
    const unsigned before = atlas.generation();
    // Large glyphs of many letters fill the pages.
    std::string letters;
    for (char32_t c = 0x21; c < 0x17F; ++c) Utf8::append(letters, c);
    // The same letters are laid out at 100, 120 and so on, up to 240 at most, until the generation
    // changes. The huge box and the lack of wrapping keep letters from being left out for want of
    // room.
    for (int size = 100; atlas.generation() == before && size < 256; size += 20)
        lay(letters, {{0, 0}, {100000, 100000}}, size, TextAlignment::UpperLeft, false);
    EXPECT_NE(atlas.generation(), before);
    EXPECT_LE(atlas.pageCount(), GlyphAtlas::maxPages);
}

TEST_F(InterfaceFixture, TextsDrawTheirGlyphsScaledWithTheCanvas) {
    // The raw string needs its own delimiter, because the text ends in a parenthesis followed by a
    // quote, which would close a plain R"( literal early.
    loadScene(R"json({"objects": [
      {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
        {"name": "Hora", "components": [{"type": "UiRect", "size": [400, 60]},
          {"type": "Text", "text": "05:00 (última hora)", "color": [1, 1, 1, 1], "fontSize": 22,
           "alignment": "MiddleCenter"}]}]}
    ]})json");
    step();
    const auto& quads = engine().overlay().interface();
    ASSERT_EQ(quads.size(), Utf8::decode("05:00(últimahora)").size()) << "one quad per visible letter";
    const Rect box = rectOf("Hora");
    float tallest = 0;
    for (auto& q : quads) {
        EXPECT_EQ(q.color, (platform::Color{1, 1, 1, 1}));
        EXPECT_GE(q.min.x, box.min.x);
        EXPECT_LE(q.max.x, box.max.x);
        tallest = std::max(tallest, q.max.y - q.min.y);
    }
    // Twice 1280x720 on both sides, so the canvas scale doubles and the tallest glyph with it. The
    // tolerance of 2 leaves room for rounding to whole pixels.
    ui().setScreenSize({2560, 1440});
    step();
    float tallestScaled = 0;
    for (auto& q : engine().overlay().interface()) tallestScaled = std::max(tallestScaled, q.max.y - q.min.y);
    EXPECT_NEAR(tallestScaled, 2 * tallest, 2);
}

TEST_F(InterfaceFixture, AMissingFontIsOneErrorLineAndNoText) {
    ui().setFontFile("/no/such/folder/Nada.ttf");
    loadScene(R"({"objects": [
      {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
        {"name": "Fondo", "components": [{"type": "UiRect"}, {"type": "Image"}]},
        {"name": "Rotulo", "components": [{"type": "UiRect"}, {"type": "Text", "text": "¡Hola!"}]}]}
    ]})");
    // Five frames but one error line: a failed load is not reported again on each frame.
    step(5);
    EXPECT_EQ(log().count("no font file at '/no/such/folder/Nada.ttf'; texts are not drawn"), 1);
    EXPECT_EQ(log().errors(), 1);
    EXPECT_EQ(engine().overlay().interface().size(), 1u) << "the image still draws";

    // A file that is not a font is refused the same way.
    const auto notFont = std::filesystem::path(ENCERRADO_TEST_DATA) / "quit.txt";
    // Setting another file causes a new attempt, so the error count goes from 1 to 2.
    ui().setFontFile(notFont);
    step();
    EXPECT_EQ(log().errors(), 2);
    EXPECT_EQ(engine().overlay().interface().size(), 1u);

    // Earlier failures do not stick: a good file brings the text back without reloading the scene.
    ui().setFontFile(InterfaceSystem::defaultFontFile);
    step();
    EXPECT_EQ(engine().overlay().interface().size(), 1u + 6u) << "the image and ¡Hola!";
}
