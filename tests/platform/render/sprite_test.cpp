// Sprites: where their corners land, how mirroring shows, sliced and tiled UVs.
#include <functional>

#include "render_fixture.h"

namespace rb::testing {
namespace {

struct CornerCase {
    const char* name;
    std::function<void(GameObject& parent, GameObject& child, SpriteRenderer&)> setup;
    Vec2 corners[4];  // top left, top right, bottom right, bottom left of the picture
};

// A 100 x 50 picture at 100 pixels per unit is 1 x 0.5 world units; the camera
// at the origin shows 40 pixels per unit with the centre at (960, 540).
TEST_F(RenderTest, SpriteCornersFollowTheWholeWorldTransform) {
    const CornerCase cases[] = {
        {"plain at (2, 1)",
         [](GameObject&, GameObject& c, SpriteRenderer&) {
             c.transform().setLocalPosition({2, 1, 0});
         },
         {{1020, 490}, {1060, 490}, {1060, 510}, {1020, 510}}},
        {"turned 90 degrees",
         [](GameObject&, GameObject& c, SpriteRenderer&) {
             c.transform().setLocalPosition({2, 1, 0});
             c.transform().setLocalEulerAngles({0, 0, 90});
         },
         {{1030, 520}, {1030, 480}, {1050, 480}, {1050, 520}}},
        {"scaled 2 by 3",
         [](GameObject&, GameObject& c, SpriteRenderer&) {
             c.transform().setLocalScale({2, 3, 1});
         },
         {{920, 510}, {1000, 510}, {1000, 570}, {920, 570}}},
        {"mirrored parent",
         [](GameObject& p, GameObject& c, SpriteRenderer&) {
             p.transform().setLocalScale({-1, 1, 1});
             c.transform().setLocalPosition({2, 1, 0});
         },
         {{900, 490}, {860, 490}, {860, 510}, {900, 510}}},
        {"yaw 180",
         [](GameObject&, GameObject& c, SpriteRenderer&) {
             c.transform().setLocalPosition({2, 1, 0});
             c.transform().setLocalEulerAngles({0, 180, 0});
         },
         {{1060, 490}, {1020, 490}, {1020, 510}, {1060, 510}}},
        {"flipX",
         [](GameObject&, GameObject& c, SpriteRenderer& s) {
             c.transform().setLocalPosition({2, 1, 0});
             s.flipX = true;
         },
         {{1060, 490}, {1020, 490}, {1020, 510}, {1060, 510}}},
        {"flipY under a mirrored parent",
         [](GameObject& p, GameObject&, SpriteRenderer& s) {
             p.transform().setLocalScale({-1, 1, 1});
             s.flipY = true;
         },
         {{980, 550}, {940, 550}, {940, 530}, {980, 530}}},
        {"size override",
         [](GameObject&, GameObject&, SpriteRenderer& s) {
             s.size = {2, 0};
         },
         {{920, 530}, {1000, 530}, {1000, 550}, {920, 550}}},
    };
    camera();
    for (const CornerCase& c : cases) {
        GameObject& parent = object("Parent");
        GameObject& child = object("Sprite", &parent.transform());
        SpriteRenderer& s = sprite(child, "Test100x50");
        c.setup(parent, child, s);
        frame();
        const auto q = quads();
        ASSERT_EQ(q.size(), 1u) << c.name;
        EXPECT_EQ(q[0].picture, wide);
        for (int i = 0; i < 4; ++i) expectNear(q[0].corners[i], c.corners[i], c.name);
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) expectNear(q[0].uv[i], uv[i], c.name);
        runtime->destroy(parent);
        frame();
    }
}

// A backdrop keeps its proportions and reaches every edge of any window.
TEST_F(RenderTest, CoverViewSpriteReachesEveryEdgeOfTheWindow) {
    Camera& cam = camera({3, -2, -10});
    cam.orthographicSize = 10;
    cam.designWidth = 36;
    GameObject& o = object("Background");
    o.transform().setPosition({40, 40, 5});  // ignored but for its depth
    SpriteRenderer& s = sprite(o, "Test100x50", -100);
    s.size = {36, 18};
    s.coverView = true;
    for (const auto& [w, h] : {std::pair{1920, 1080}, {1024, 768}, {2520, 1080}, {600, 900}}) {
        runtime->setScreenSize(w, h);
        frame();
        const auto q = quads();
        ASSERT_EQ(q.size(), 1u);
        const Vec2 tl = q[0].corners[0], br = q[0].corners[2];
        const std::string at = std::to_string(w) + "x" + std::to_string(h);
        EXPECT_LE(tl.x, 0.01f) << at;
        EXPECT_LE(tl.y, 0.01f) << at;
        EXPECT_GE(br.x, w - 0.01f) << at;
        EXPECT_GE(br.y, h - 0.01f) << at;
        EXPECT_NEAR((br.x - tl.x) / (br.y - tl.y), 2, 1e-3f) << at;
        // It covers the window just so: one pair of sides on the window's edges.
        EXPECT_TRUE(std::fabs(tl.x) < 0.01f || std::fabs(tl.y) < 0.01f) << at;
    }
}

TEST_F(RenderTest, SpriteWithoutPictureIsAFlatRectangleOnlyWhenSized) {
    camera();
    GameObject& o = object("Flat");
    auto& s = o.addComponent<SpriteRenderer>();
    s.setColor({1, 0, 0, 0.5f});
    frame();
    EXPECT_TRUE(quads().empty());
    s.size = {1, 1};
    frame();
    const auto q = quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].picture, -1);
    EXPECT_EQ(q[0].tint, (Color{1, 0, 0, 0.5f}));
    expectNear(q[0].corners[0], {940, 520}, "top left");
}

// Sliced: 100 x 100 picture with 25-pixel borders, 0.25 world units each.
TEST_F(RenderTest, SlicedSpriteKeepsItsCornersAndStretchesTheMiddle) {
    camera();
    GameObject& o = object("Panel");
    SpriteRenderer& s = sprite(o, "Test100x100");
    s.drawMode = SpriteDrawMode::Sliced;
    s.size = {3, 1};
    frame();
    auto q = quads();
    ASSERT_EQ(q.size(), 9u);
    // Rows from the bottom, columns from the left; window x of the column edges.
    const float xs[4] = {960 - 60, 960 - 50, 960 + 50, 960 + 60};
    const float ys[4] = {560, 550, 530, 520};  // window y of the row edges, bottom up
    const float us[4] = {0, 0.25f, 0.75f, 1};
    const float vs[4] = {1, 0.75f, 0.25f, 0};  // draw lists count v from the top
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const DrawQuad& cell = q[row * 3 + col];
            const std::string at = "cell " + std::to_string(row) + "," + std::to_string(col);
            expectNear(cell.corners[0], {xs[col], ys[row + 1]}, at.c_str());
            expectNear(cell.corners[2], {xs[col + 1], ys[row]}, at.c_str());
            expectNear(cell.uv[0], {us[col], vs[row + 1]}, at.c_str());
            expectNear(cell.uv[2], {us[col + 1], vs[row]}, at.c_str());
        }

    // Narrower than both borders: they share the width and the middle column goes.
    s.size = {0.3f, 1};
    frame();
    q = quads();
    ASSERT_EQ(q.size(), 6u);
    expectNear(q[0].corners[0], {960 - 6, 550}, "narrow left");
    expectNear(q[1].corners[2], {960 + 6, 560}, "narrow right");
    expectNear(q[1].uv[2], {1, 1}, "narrow right uv");
}

struct UvCase {
    const char* name;
    SpriteDrawMode mode;
    Vec2 size;
    Vec2 offset;
    // Per quad: left and right window x, then u at the left and right.
    std::vector<std::array<float, 4>> pieces;
};

// Tiling and texture offsets cut the sprite where the picture repeats, so every
// quad maps into one copy of the picture.
TEST_F(RenderTest, TiledAndOffsetSpritesAreCutWhereThePictureRepeats) {
    const UvCase cases[] = {
        {"tiled 2.5 wide",
         SpriteDrawMode::Tiled,
         {2.5f, 1},
         {0, 0},
         {{910, 950, 0, 1}, {950, 990, 0, 1}, {990, 1010, 0, 0.5f}}},
        {"simple, offset a quarter",
         SpriteDrawMode::Simple,
         {0, 0},
         {0.25f, 0},
         {{940, 970, 0.25f, 1}, {970, 980, 0, 0.25f}}},
        {"simple, offset minus a quarter",
         SpriteDrawMode::Simple,
         {0, 0},
         {-0.25f, 0},
         {{940, 950, 0.75f, 1}, {950, 980, 0, 0.75f}}},
        {"tiled with a whole offset",
         SpriteDrawMode::Tiled,
         {2, 1},
         {3, 0},
         {{920, 960, 0, 1}, {960, 1000, 0, 1}}},
    };
    camera();
    for (const UvCase& c : cases) {
        GameObject& o = object("Ground");
        SpriteRenderer& s = sprite(o, "Test100x100");
        s.drawMode = c.mode;
        s.size = c.size;
        s.textureOffset = c.offset;
        frame();
        const auto q = quads();
        ASSERT_EQ(q.size(), c.pieces.size()) << c.name;
        for (size_t i = 0; i < q.size(); ++i) {
            const auto& p = c.pieces[i];
            EXPECT_NEAR(q[i].corners[0].x, p[0], 1e-3f) << c.name << " piece " << i;
            EXPECT_NEAR(q[i].corners[1].x, p[1], 1e-3f) << c.name << " piece " << i;
            EXPECT_NEAR(q[i].uv[0].x, p[2], 1e-4f) << c.name << " piece " << i;
            EXPECT_NEAR(q[i].uv[1].x, p[3], 1e-4f) << c.name << " piece " << i;
            EXPECT_NEAR(q[i].uv[0].y, 0, 1e-4f) << c.name;
            EXPECT_NEAR(q[i].uv[2].y, 1, 1e-4f) << c.name;
        }
        runtime->destroy(o);
        frame();
    }
}

// A long tiled strip draws only the pieces in view, whichever way it is
// turned: the ground is far wider than any window.
TEST_F(RenderTest, TiledPiecesOutsideTheWindowAreLeftOut) {
    camera();  // 48 units across at 40 pixels a unit
    GameObject& o = object("Ground");
    SpriteRenderer& s = sprite(o, "Test100x100");
    s.drawMode = SpriteDrawMode::Tiled;
    s.size = {200, 1};
    frame();
    EXPECT_EQ(quads().size(), 48u);
    for (const DrawQuad& q : quads()) {
        EXPECT_GE(q.corners[1].x, 0);
        EXPECT_LE(q.corners[0].x, 1920);
    }
    o.transform().setLocalEulerAngles({0, 0, 90});  // upright: 27 units of it show
    frame();
    EXPECT_EQ(quads().size(), 28u);
    s.flipX = true;
    frame();
    EXPECT_EQ(quads().size(), 28u);
}

}  // namespace
}  // namespace rb::testing
