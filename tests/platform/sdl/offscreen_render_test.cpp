// Drawing a DrawList offscreen: quads, pictures, lines, blending, order, scaling.
#include <gtest/gtest.h>

#include "pixel_checks.h"
#include "platform/render/picture_library.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_renderer.h"

namespace rb::testing {
namespace {

// The background in both forms, floats for the list and bytes for the checks. A pixel that still
// has this colour was not drawn on.
constexpr Color kBlue{0, 0, 1, 1};
constexpr Rgb kBlueRgb{0, 0, 255};

// An upright quad with its corners in the order top left, top right, bottom right, bottom left, y
// pointing down. Tests that set corners or uv by index rely on this order. The default picture of
// -1 makes it a flat colour.
DrawQuad rect(float x, float y, float w, float h, Color tint, int picture = -1) {
    DrawQuad q;
    q.picture = picture;
    q.corners[0] = {x, y};
    q.corners[1] = {x + w, y};
    q.corners[2] = {x + w, y + h};
    q.corners[3] = {x, y + h};
    q.tint = tint;
    return q;
}

DrawList listOf(int w, int h) {
    DrawList list;
    list.width = w;
    list.height = h;
    list.clearColor = kBlue;
    return list;
}

Image solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = img.at(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = a;
        }
    return img;
}

class OffscreenTest : public ::testing::Test {
protected:
    // Declared before the target, which is built from it: members are constructed in this order
    // and destroyed in reverse, so the library outlives the target that uses it.
    PictureLibrary pictures;
    OffscreenTarget target{64, 64, pictures};
    // The check sits in SetUp because a fatal assertion cannot be used in a constructor; when it
    // fails, the test body is skipped.
    void SetUp() override { ASSERT_TRUE(target.ok()) << target.error(); }
};

TEST_F(OffscreenTest, FlatQuadFillsItsRectangleOnTheClearColour) {
    DrawList list = listOf(64, 64);
    list.add(rect(10, 10, 20, 20, {1, 0, 0, 1}));
    const Image img = target.render(list);
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 64);
    // The quad covers 10 to 30 both ways. The samples at 11, 28 and 32 stay a pixel or more off
    // its edges, so rounding there does not matter.
    EXPECT_TRUE(pixelNear(img, 20, 20, {255, 0, 0}));
    EXPECT_TRUE(pixelNear(img, 11, 11, {255, 0, 0}));
    EXPECT_TRUE(pixelNear(img, 28, 28, {255, 0, 0}));
    EXPECT_TRUE(pixelNear(img, 5, 5, kBlueRgb));
    EXPECT_TRUE(pixelNear(img, 32, 20, kBlueRgb));
    EXPECT_TRUE(pixelNear(img, 20, 32, kBlueRgb));
    EXPECT_EQ(img.at(5, 5)[3], 255);
}

TEST_F(OffscreenTest, TexturedQuadShowsEachTexelInItsQuarter) {
    Image checker(2, 2);
    // Four RGBA texels, row by row: red and green above, blue and white below.
    const std::uint8_t texels[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                     0,   0, 255, 255, 255, 255, 255, 255};
    std::copy(std::begin(texels), std::end(texels), checker.rgba.begin());
    const int id = pictures.add("checker", checker);

    DrawList list = listOf(64, 64);
    // Black rather than the usual blue, so that the blue texel cannot be mistaken for the
    // background.
    list.clearColor = {0, 0, 0, 1};
    list.add(rect(8, 8, 40, 40, {1, 1, 1, 1}, id));
    const Image img = target.render(list);
    // Each texel covers 20 pixels, with the cuts at 28. The samples lie about 4 pixels in from the
    // quad's outer corners, well away from the cuts, and allow 20 for any mixing of neighbours.
    EXPECT_TRUE(pixelNear(img, 12, 12, {255, 0, 0}, 20));      // top left texel
    EXPECT_TRUE(pixelNear(img, 44, 12, {0, 255, 0}, 20));      // top right
    EXPECT_TRUE(pixelNear(img, 12, 44, {0, 0, 255}, 20));      // bottom left
    EXPECT_TRUE(pixelNear(img, 44, 44, {255, 255, 255}, 20));  // bottom right
    EXPECT_TRUE(pixelNear(img, 4, 4, {0, 0, 0}));
    EXPECT_TRUE(pixelNear(img, 52, 52, {0, 0, 0}));
}

TEST_F(OffscreenTest, UvRangesPickPartOfThePicture) {
    Image checker(2, 2);
    const std::uint8_t texels[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                     0,   0, 255, 255, 255, 255, 255, 255};
    std::copy(std::begin(texels), std::end(texels), checker.rgba.begin());
    const int id = pictures.add("checker", checker);

    // Only the right column, mirrored vertically.
    DrawQuad q = rect(8, 8, 40, 40, {1, 1, 1, 1}, id);
    // u from 0.5 to 1 keeps the green and white column, and v running from 1 down to 0 turns it
    // over, so white is on top and green below.
    q.uv[0] = {0.5f, 1};
    q.uv[1] = {1, 1};
    q.uv[2] = {1, 0};
    q.uv[3] = {0.5f, 0};
    DrawList list = listOf(64, 64);
    list.add(q);
    const Image img = target.render(list);
    EXPECT_TRUE(pixelNear(img, 28, 14, {255, 255, 255}, 20));
    EXPECT_TRUE(pixelNear(img, 28, 42, {0, 255, 0}, 20));
}

TEST_F(OffscreenTest, PictureMuchLargerThanTheTargetKeepsItsMapping) {
    // Quarters of 32 x 32: red, green / blue, white. (The software renderer
    // maps an upright quad's texture coordinates to whole texels, so a tiny
    // picture would not show where the cut falls.)
    Image quarters(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Row times two plus column: pixel (40, 10) gives 0 + 1, green, and (40, 40) gives 2 +
            // 1, white.
            const int q = (y >= 32) * 2 + (x >= 32);
            const std::uint8_t colours[4][3] = {
                {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
            std::copy(colours[q], colours[q] + 3, quarters.at(x, y));
            quarters.at(x, y)[3] = 255;
        }
    const int id = pictures.add("quarters", quarters);
    struct Case {
        const char* what;
        float left, right;                   // x of the quad's first and second corner
        Rgb topLeft, topRight, bottomRight;  // quarters of the target
    };
    // Spanning -64..128, the texel edge falls on x = 32 either way round.
    const Case cases[] = {{"upright", -64, 128, {255, 0, 0}, {0, 255, 0}, {255, 255, 255}},
                          {"mirrored", 128, -64, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}}};
    for (const Case& c : cases) {
        // Only the vertical extent, -64 to 128, is kept from this call; the zero width is replaced
        // by the case's own x values on the next two lines.
        DrawQuad q = rect(0, -64, 0, 192, {1, 1, 1, 1}, id);
        q.corners[0].x = q.corners[3].x = c.left;
        q.corners[1].x = q.corners[2].x = c.right;
        DrawList list = listOf(64, 64);
        list.add(q);
        const Image img = target.render(list);
        // Upright, x = 16 lies (16 + 64) / 192 = 0.42 of the way across, in the picture's left
        // half. Mirrored, it is (128 - 16) / 192 = 0.58, in the right half, so the top left turns
        // from red to green.
        EXPECT_TRUE(pixelNear(img, 16, 16, c.topLeft, 20)) << c.what;
        EXPECT_TRUE(pixelNear(img, 48, 16, c.topRight, 20)) << c.what;
        EXPECT_TRUE(pixelNear(img, 48, 48, c.bottomRight, 20)) << c.what;
    }
}

TEST_F(OffscreenTest, RotatedQuadCoversItsDiamondOnly) {
    // A square of side 28 turned 45 degrees about (32, 32).
    DrawQuad q;
    // Half the diagonal: a point is inside when its x and y distances from the centre add up to
    // less than 20. (32, 15) gives 17 and is covered; (15, 15) gives 34 and is not.
    const float r = 20;
    q.corners[0] = {32, 32 - r};
    q.corners[1] = {32 + r, 32};
    q.corners[2] = {32, 32 + r};
    q.corners[3] = {32 - r, 32};
    q.tint = {0, 1, 0, 1};
    DrawList list = listOf(64, 64);
    list.add(q);
    const Image img = target.render(list);
    EXPECT_TRUE(pixelNear(img, 32, 32, {0, 255, 0}));
    EXPECT_TRUE(pixelNear(img, 32, 15, {0, 255, 0}));
    EXPECT_TRUE(pixelNear(img, 47, 32, {0, 255, 0}));
    // Inside the bounding box, outside the diamond.
    EXPECT_TRUE(pixelNear(img, 15, 15, kBlueRgb));
    EXPECT_TRUE(pixelNear(img, 48, 48, kBlueRgb));
}

TEST_F(OffscreenTest, BlendingFollowsTintAndPictureAlpha) {
    const int white = pictures.add("white", solid(4, 4, 255, 255, 255));
    const int halfGreen = pictures.add("halfGreen", solid(4, 4, 0, 255, 0, 128));
    struct Case {
        const char* what;
        DrawQuad quad;
        Rgb want;
    };
    // The opacity is tint alpha times picture alpha, and the rest comes from the blue below. For
    // the half transparent picture at half opacity that is 128 / 255 * 0.5, about 0.25, so green
    // is 64 and blue 255 - 64 = 191.
    const Case cases[] = {
        {"flat half red", rect(0, 0, 64, 64, {1, 0, 0, 0.5f}), {128, 0, 127}},
        {"white picture tinted yellow", rect(0, 0, 64, 64, {1, 1, 0, 1}, white), {255, 255, 0}},
        {"white picture at quarter opacity",
         rect(0, 0, 64, 64, {1, 1, 1, 0.25f}, white),
         {64, 64, 255}},
        {"half transparent picture", rect(0, 0, 64, 64, {1, 1, 1, 1}, halfGreen), {0, 128, 127}},
        {"half transparent picture at half opacity",
         rect(0, 0, 64, 64, {1, 1, 1, 0.5f}, halfGreen),
         {0, 64, 191}},
        {"fully transparent tint", rect(0, 0, 64, 64, {1, 0, 0, 0}), kBlueRgb},
    };
    for (const Case& c : cases) {
        DrawList list = listOf(64, 64);
        list.add(c.quad);
        const Image img = target.render(list);
        EXPECT_TRUE(pixelNear(img, 32, 32, c.want, 4)) << c.what;
    }
}

TEST_F(OffscreenTest, ReplacedPictureIsUploadedAgain) {
    const int id = pictures.add("swap", solid(2, 2, 255, 0, 0));
    DrawList list = listOf(64, 64);
    list.add(rect(0, 0, 64, 64, {1, 1, 1, 1}, id));

    EXPECT_TRUE(pixelNear(target.render(list), 32, 32, {255, 0, 0}));
    EXPECT_TRUE(pixelNear(target.render(list), 32, 32, {255, 0, 0}));
    // Two renders but one upload: the second draws from the texture made by the first.
    EXPECT_EQ(target.renderer()->stats().pictureUploads, 1);

    // Adding under a name already in use keeps its id, so the list built above stays valid and
    // shows the new pixels.
    ASSERT_EQ(pictures.add("swap", solid(2, 2, 0, 255, 0)), id);
    EXPECT_TRUE(pixelNear(target.render(list), 32, 32, {0, 255, 0}));
    EXPECT_EQ(target.renderer()->stats().pictureUploads, 2);

    // A new size too.
    pictures.add("swap", solid(8, 3, 255, 255, 0));
    EXPECT_TRUE(pixelNear(target.render(list), 32, 32, {255, 255, 0}));
    EXPECT_EQ(target.renderer()->stats().pictureUploads, 3);
}

// Pixels that a source can give again (the picture cache) stay in memory only
// until a texture holds them.
TEST_F(OffscreenTest, PixelsFromASourceAreReadWhenFirstDrawnAndLetGoOnceUploaded) {
    // Counts how often its pixels are asked for, and makes them magenta at the size given in the
    // info.
    struct Counting final : PictureSource {
        int loads = 0;
        bool load(const PictureInfo& info, Image& out) override {
            ++loads;
            out = solid(info.width, info.height, 255, 0, 255);
            return true;
        }
    };
    // Shared with the library, so the test can still read the count after handing the source over.
    const auto source = std::make_shared<Counting>();
    PictureInfo info;
    info.name = "lazy";
    info.width = 4;
    info.height = 4;
    const int id = pictures.add(info, source);
    EXPECT_EQ(source->loads, 0);
    DrawList list = listOf(64, 64);
    list.add(rect(0, 0, 64, 64, {1, 1, 1, 1}, id));
    EXPECT_TRUE(pixelNear(target.render(list), 32, 32, {255, 0, 255}));
    EXPECT_EQ(source->loads, 1);
    // The library holds no pixels once the texture is made, so the next render has to do without
    // them.
    EXPECT_EQ(pictures.pixelBytes(), 0u);
    // Drawn again from the texture, not read again.
    EXPECT_TRUE(pixelNear(target.render(list), 32, 32, {255, 0, 255}));
    EXPECT_EQ(source->loads, 1);
    EXPECT_EQ(target.renderer()->stats().pictureUploads, 1);
}

TEST_F(OffscreenTest, ReplacementBetweenTwoUsesInOneListShowsTheOrderOfDrawing) {
    // Two quads of one picture batch together; a later flat quad must still
    // land on top of both, and a textured one on top of that.
    const int id = pictures.add("green", solid(2, 2, 0, 255, 0));
    DrawList list = listOf(64, 64);
    list.add(rect(0, 0, 32, 64, {1, 1, 1, 1}, id));
    list.add(rect(32, 0, 32, 64, {1, 1, 1, 1}, id));
    list.add(rect(16, 16, 32, 32, {1, 0, 0, 1}));
    list.add(rect(24, 24, 16, 16, {1, 1, 1, 1}, id));
    const Image img = target.render(list);
    // Were the last quad drawn along with the first two, the red one would cover it and (32, 32)
    // would be red. Were the red one drawn before them, (18, 18) would be green.
    EXPECT_TRUE(pixelNear(img, 4, 4, {0, 255, 0}));
    EXPECT_TRUE(pixelNear(img, 60, 60, {0, 255, 0}));
    EXPECT_TRUE(pixelNear(img, 18, 18, {255, 0, 0}));
    EXPECT_TRUE(pixelNear(img, 32, 32, {0, 255, 0}));
}

TEST_F(OffscreenTest, QuadsThatCannotBeDrawnDrawNothing) {
    // This picture gets an id like any other but has no pixels, a different case from the unknown
    // id 99 below.
    const int empty = pictures.add("empty", Image());
    DrawQuad nanCorner = rect(0, 0, 64, 64, {1, 0, 0, 1});
    nanCorner.corners[2].x = NAN;
    DrawQuad nanAlpha = rect(0, 0, 64, 64, {1, 0, 0, NAN});
    DrawList list = listOf(64, 64);
    list.add(rect(0, 0, 64, 64, {1, 0, 0, 1}, 99));     // no such picture
    list.add(rect(0, 0, 64, 64, {1, 0, 0, 1}, empty));  // no pixels
    // Only -1 stands for a flat quad; another negative number must not be taken for it, or the
    // target would turn red.
    list.add(rect(0, 0, 64, 64, {1, 0, 0, 1}, -7));
    list.add(nanCorner);
    list.add(nanAlpha);
    // All five quads would cover the whole target, so a single one drawn by mistake shows up in
    // the count.
    EXPECT_EQ(countDiffering(target.render(list), 0, 0, 64, 64, kBlueRgb), 0);
}

TEST_F(OffscreenTest, ListIsStretchedToTheTargetSize) {
    DrawList list = listOf(128, 128);
    list.add(rect(40, 40, 40, 40, {1, 0, 0, 1}));
    const Image img = target.render(list);
    // The list is twice the target's size, so the quad from 40 to 80 lands on 20 to 40: 21 and 38
    // are inside, 18 and 42 outside.
    EXPECT_TRUE(pixelNear(img, 21, 21, {255, 0, 0}));
    EXPECT_TRUE(pixelNear(img, 38, 38, {255, 0, 0}));
    EXPECT_TRUE(pixelNear(img, 18, 30, kBlueRgb));
    EXPECT_TRUE(pixelNear(img, 42, 30, kBlueRgb));
}

TEST_F(OffscreenTest, ThickPolylineCoversItsSegmentsAndRoundsItsBend) {
    DrawLine line;
    line.points = {{8, 16}, {40, 16}, {40, 56}};
    // Four pixels to each side of the points: the first segment covers y from 12 to 20 and the
    // second x from 36 to 44.
    line.width = 8;
    line.color = {1, 1, 0, 1};
    DrawList list = listOf(64, 64);
    list.add(line);
    const Image img = target.render(list);
    const Rgb yellow{255, 255, 0};
    EXPECT_TRUE(pixelNear(img, 10, 16, yellow));
    EXPECT_TRUE(pixelNear(img, 24, 13, yellow));
    EXPECT_TRUE(pixelNear(img, 24, 19, yellow));
    EXPECT_TRUE(pixelNear(img, 40, 40, yellow));
    EXPECT_TRUE(pixelNear(img, 37, 50, yellow));
    // The outer side of the bend is filled (up and right of the corner point).
    EXPECT_TRUE(pixelNear(img, 42, 14, yellow));
    // Off the line.
    EXPECT_TRUE(pixelNear(img, 24, 24, kBlueRgb));
    EXPECT_TRUE(pixelNear(img, 24, 8, kBlueRgb));
    EXPECT_TRUE(pixelNear(img, 48, 40, kBlueRgb));
    // The line starts at x = 8, and a cap of half its width would reach back to 4, so this pixel
    // shows that the end is cut flat.
    EXPECT_TRUE(pixelNear(img, 4, 16, kBlueRgb));
    // Nothing beyond the round join's radius.
    EXPECT_TRUE(pixelNear(img, 46, 10, kBlueRgb));
}

TEST_F(OffscreenTest, DegenerateLinesDrawNothingAndDoNotCrash) {
    DrawList list = listOf(64, 64);
    DrawLine single;
    single.points = {{10, 10}};
    DrawLine repeated;
    repeated.points = {{20, 20}, {20, 20}, {20, 20}};
    DrawLine noWidth;
    noWidth.points = {{0, 0}, {64, 64}};
    noWidth.width = 0;
    DrawLine broken;
    broken.points = {{0, 0}, {NAN, 5}, {INFINITY, 3}};
    DrawLine uturn;
    // Turning straight back is the one case here that does draw. It lies at y = 40, below the rows
    // counted for stray pixels, and must come out in the line's default white.
    uturn.points = {{10, 40}, {50, 40}, {10, 40}};
    uturn.width = 4;
    list.add(single);
    list.add(repeated);
    list.add(noWidth);
    list.add(broken);
    list.add(uturn);
    const Image img = target.render(list);
    // The other four lines have points in these rows, so anything they drew there would be
    // counted.
    EXPECT_EQ(countDiffering(img, 0, 0, 64, 30, kBlueRgb), 0);
    EXPECT_TRUE(pixelNear(img, 30, 40, {255, 255, 255}));
}

TEST(OffscreenTargetTest, BadSizeIsRefusedWithAReason) {
    OffscreenTarget target(0, 10);
    EXPECT_FALSE(target.ok());
    // The reason names the size as width x height, here 0 by 10; it is not a hexadecimal number.
    EXPECT_NE(target.error().find("0x10"), std::string::npos) << target.error();
    // Drawing, reading pixels and saving must all be possible calls on a refused target: nothing
    // is drawn, no pixels come back and saving reports failure.
    target.draw(DrawList{});
    EXPECT_TRUE(target.pixels().empty());
    EXPECT_FALSE(target.renderPng(DrawList{}, "/tmp/never.png"));
}

}  // namespace
}  // namespace rb::testing
