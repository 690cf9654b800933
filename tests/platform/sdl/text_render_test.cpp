// Text through the font library: placement in its box, alignment, outline,
// and the cache that keeps steady frames free of font work.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <future>

#include "pixel_checks.h"
#include "platform/render/picture_library.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/text_cache.h"

namespace rb::testing {
namespace {

constexpr Rgb kBlack{0, 0, 0};

// Gives white text in a box at topLeft; the tests overwrite align, outline or colour on the result
// where they need something else.
DrawText label(std::string text, Vec2 topLeft, Vec2 size, float pixelSize = 24) {
    DrawText t;
    t.text = std::move(text);
    t.topLeft = topLeft;
    t.size = size;
    t.pixelSize = pixelSize;
    t.color = {1, 1, 1, 1};
    return t;
}

// Mean x and y of the pixels that are not background, or -1 when none.
Vec2 centroid(const Image& img, Rgb background) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (!sameRgb(img.at(x, y), background)) {
                sx += x;
                sy += y;
                ++n;
            }
    // Minus one lies outside the image, so a range check that starts at 0 fails when nothing was
    // drawn instead of passing by accident.
    return n ? Vec2{float(sx / n), float(sy / n)} : Vec2{-1, -1};
}

class TextTest : public ::testing::Test {
protected:
    PictureLibrary pictures;
    // Declared after pictures because members are constructed in declaration order and this
    // constructor is handed pictures.
    OffscreenTarget target{320, 120, pictures};
    void SetUp() override {
        // A fatal failure or a skip in SetUp keeps the test body from running, so the tests can
        // use target.renderer() without checking it again.
        ASSERT_TRUE(target.ok()) << target.error();
        if (!target.renderer()->hasFonts()) GTEST_SKIP() << "DejaVu fonts are not installed";
    }
    DrawList listWith(const DrawText& t) {
        DrawList list;
        list.width = 320;
        list.height = 120;
        // Opaque black has to agree with kBlack, or every background pixel would count as text.
        list.clearColor = {0, 0, 0, 1};
        list.add(t);
        return list;
    }
};

TEST_F(TextTest, TextStaysInsideItsBox) {
    const Image img = target.render(listWith(label("Level 18", {80, 30}, {160, 60})));
    EXPECT_GT(countDiffering(img, 80, 30, 240, 90, kBlack), 100);
    const int all = countDiffering(img, 0, 0, 320, 120, kBlack);
    // The box grown by 2 pixels on each side must hold as many text pixels as the whole image.
    // That allows slight spill at the edges and nothing further out.
    EXPECT_EQ(countDiffering(img, 78, 28, 242, 92, kBlack), all) << "pixels outside the box";
    const Vec2 c = centroid(img, kBlack);
    // The middle of the box is (80 + 160 / 2, 30 + 60 / 2) = (160, 60). The slack covers glyphs
    // whose ink is not evenly spread.
    EXPECT_NEAR(c.x, 160, 10);
    EXPECT_NEAR(c.y, 60, 8);
}

TEST_F(TextTest, AlignmentMovesTheTextWithinTheBox) {
    struct Case {
        TextAlign align;
        float minX, maxX;  // where the centroid must fall
    };
    const Case cases[] = {
        {TextAlign::Left, 0, 60}, {TextAlign::Center, 130, 190}, {TextAlign::Right, 260, 320}};
    for (const Case& c : cases) {
        // The box fills the whole target, so the three cases differ in alignment alone and the
        // centroid can be held against thirds of the 320 pixel width.
        DrawText t = label("AB", {0, 0}, {320, 120});
        t.align = c.align;
        const Vec2 centre = centroid(target.render(listWith(t)), kBlack);
        EXPECT_GE(centre.x, c.minX) << int(c.align);
        EXPECT_LE(centre.x, c.maxX) << int(c.align);
    }
}

TEST_F(TextTest, ColourAndOutlineColourAreBothDrawn) {
    DrawText t = label("OK", {0, 0}, {320, 120}, 64);
    t.color = {1, 1, 0, 1};
    t.outline = 3;
    t.outlineColor = {1, 0, 0, 1};
    const Image img = target.render(listWith(t));
    int yellow = 0, red = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Exact matches count pixels of pure fill or pure outline colour; blended edge pixels
            // match neither, so the thresholds speak for solid areas.
            if (sameRgb(img.at(x, y), {255, 255, 0})) ++yellow;
            if (sameRgb(img.at(x, y), {255, 0, 0})) ++red;
        }
    EXPECT_GT(yellow, 200);
    EXPECT_GT(red, 100);
}

TEST_F(TextTest, SteadyFramesAndFadesDoNoFontWork) {
    DrawList list;
    list.width = 320;
    list.height = 120;
    for (int i = 0; i < 20; ++i) {
        // Five columns and four rows: i = 7 goes to x = 2 * 60 = 120 and y = 1 * 30 = 30. The row
        // needs the integer division before the cast. Each string is different, so 20 labels need
        // 20 renderings.
        DrawText t = label("Gold " + std::to_string(i), {float(i % 5) * 60, float(i / 5) * 30},
                           {60, 30}, 14);
        t.outline = i % 2 ? 1.0f : 0.0f;
        list.add(t);
    }
    target.render(list);
    // The counter runs on from frame to frame and is not reset by a draw, so an unchanged value
    // means the later frames rendered no text.
    const int first = target.renderer()->stats().textRenders;
    EXPECT_EQ(first, 20);
    target.render(list);
    EXPECT_EQ(target.renderer()->stats().textRenders, first);

    // Only the colour changes during a fade.
    DrawText fading = label("Gold 2", {0, 0}, {60, 30}, 14);
    // Steps of 0.25 are exact in binary, so this draws alpha 1, 0.75, 0.5 and 0.25 and stops at 0.
    // "Gold 2" was drawn above at the same size, so the very first of these frames must already
    // find it in the cache.
    for (float a = 1; a > 0; a -= 0.25f) {
        fading.color.a = a;
        target.render(listWith(fading));
    }
    EXPECT_EQ(target.renderer()->stats().textRenders, first);

    // Near sizes share one rendering.
    fading.pixelSize = 14.2f;
    target.render(listWith(fading));
    EXPECT_EQ(target.renderer()->stats().textRenders, first);
    // A string not drawn before proves that the counter still moves, and that the equal counts
    // above come from reuse.
    fading.text = "Gold 99";
    target.render(listWith(fading));
    EXPECT_EQ(target.renderer()->stats().textRenders, first + 1);
}

TEST_F(TextTest, SeveralLinesAndOddInputDoNotBreakTheFrame) {
    DrawList list;
    list.width = 320;
    list.height = 120;
    list.clearColor = {0, 0, 0, 1};
    list.add(label("two\nlines", {0, 0}, {320, 120}, 30));
    list.add(label("", {0, 0}, {10, 10}));
    // The bytes 0xff and 0xfe cannot occur in valid UTF-8.
    list.add(label("bad \xff\xfe utf8", {0, 0}, {10, 10}));
    list.add(label("tiny", {0, 0}, {10, 10}, 0.2f));
    list.add(label("huge", {0, 0}, {10, 10}, 5000));
    // NaN compares false with every number, so it can slip through a clamp built from plain
    // comparisons.
    list.add(label("nan", {0, 0}, {10, 10}, NAN));
    const Image img = target.render(list);
    // The odd labels share one 10 by 10 box, at most 100 pixels if they keep to it. More than 100
    // therefore needs the ordinary two-line label to have been drawn too.
    EXPECT_GT(countDiffering(img, 0, 0, 320, 120, kBlack), 100);
}

// A software renderer of its own, to give an SdlRenderer texts rendered ahead.
class SoftwareOutput {
public:
    // RGBA32 stores the bytes in the order R, G, B, A on any byte order of the machine, so
    // pixels() can copy rows unchanged. If the surface cannot be made both pointers end up null,
    // which the caller sees through renderer().
    SoftwareOutput(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    // The renderer draws into the surface, so it has to go first.
    ~SoftwareOutput() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    // The class owns two raw pointers; a copy would free them twice.
    SoftwareOutput(const SoftwareOutput&) = delete;
    SoftwareOutput& operator=(const SoftwareOutput&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }
    Image pixels() const {
        // SDL may hold draw commands back in a batch; without the flush the surface could lack the
        // latest ones.
        SDL_RenderFlush(renderer_);
        Image out;
        out.width = surface_->w;
        out.height = surface_->h;
        out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
        // Copied row by row because pitch, the distance between surface rows in bytes, may be
        // larger than width * 4.
        for (int y = 0; y < out.height; ++y)
            std::memcpy(out.at(0, y),
                        static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        static_cast<size_t>(out.width) * 4);
        return out;
    }

private:
    // Must stay declared before renderer_, whose initialiser reads it.
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// The window's first frame has its texts rendered on the start-up worker:
// drawn at the size they were prepared for they cost no font work and look
// the same as texts rendered while drawing; at another size they are
// rendered anew, never stretched.
TEST(PreparedTextTest, TextsRenderedAheadAreTheOnesDrawn) {
    PictureLibrary pictures;
    DrawList list;
    list.width = 320;
    list.height = 120;
    list.clearColor = {0, 0, 0, 1};
    list.add(label("Play", {0, 0}, {320, 60}, 40));
    DrawText outlined = label("Levels", {0, 60}, {160, 60}, 22);
    outlined.outline = 2;
    outlined.outlineColor = {1, 0, 0, 1};
    list.add(outlined);
    list.add(label("two\nlines", {160, 60}, {160, 60}, 16));
    list.add(label("Play", {0, 0}, {320, 60}, 40));  // the same text twice, prepared once

    struct Case {
        int width, height;  // drawn at
        int fontWork;       // texts rendered while drawing
    };
    // The texts are prepared for 320 by 120. At that size all of them are reused; at 640 by 240
    // everything is twice as large, so the three distinct texts are each rendered again.
    for (const Case c : {Case{320, 120, 0}, Case{640, 240, 3}}) {
        OffscreenTarget reference(c.width, c.height, pictures);
        ASSERT_TRUE(reference.ok()) << reference.error();
        if (!reference.renderer()->hasFonts()) GTEST_SKIP() << "DejaVu fonts are not installed";
        const Image expected = reference.render(list);

        // The launch policy forces a separate thread, as at start-up. get() waits for it at once,
        // so the captured reference to list stays valid.
        auto prepared = std::async(std::launch::async, [&] {
                            return SdlRenderer::prepareTexts(list, 320, 120);
                        }).get();
        ASSERT_EQ(prepared->texts.size(), 3u);
        SoftwareOutput output(c.width, c.height);
        ASSERT_TRUE(output.renderer()) << SDL_GetError();
        SdlRenderer renderer(output.renderer(), pictures, std::move(prepared));
        // Taken before drawing, so the difference holds the work of draw() alone, whatever the
        // counter stood at after construction.
        const int ahead = renderer.stats().textRenders;
        renderer.draw(list);
        EXPECT_EQ(renderer.stats().textRenders - ahead, c.fontWork) << c.width;
        const Image drawn = output.pixels();
        // Compares every byte, alpha included: a stretched or shifted text would fail even where
        // it looks alike.
        EXPECT_TRUE(drawn.rgba == expected.rgba) << "drawn at " << c.width << "x" << c.height;
    }
}

TEST(FontSizeTest, NearSizesShareAFontAndExtremesAreClamped) {
    // The steps are not whole pixels throughout: 31.2 goes to 32 and not 31, and 101 goes down to
    // 100.
    EXPECT_EQ(FontCache::quantize(12.4f), 12);
    EXPECT_EQ(FontCache::quantize(31.2f), 32);
    EXPECT_EQ(FontCache::quantize(101), 100);
    EXPECT_EQ(FontCache::quantize(0), 1);
    EXPECT_EQ(FontCache::quantize(9000), FontCache::kMaxSize);
}

}  // namespace
}  // namespace rb::testing
