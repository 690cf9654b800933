// The painter's geometry and compositing, checked against exact answers.
#include <gtest/gtest.h>

#include <cmath>

#include "art/painter.h"

namespace rb::art {
namespace {

TEST(Shapes, CircleCoverageIsItsArea) {
    for (const float r : {3.3f, 20.7f, 61.0f}) {
        const Mask m = circle({70.25f, 69.6f}, r);
        EXPECT_NEAR(m.area(), kPi * r * r, kPi * r * r * 0.005f + 1) << "radius " << r;
    }
}

TEST(Shapes, CircleEdgeIsAntiAliased) {
    // A pixel centre exactly on the outline is half covered.
    const Mask m = circle({10.5f, 10.5f}, 5);
    EXPECT_NEAR(m.at(15, 10), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(m.at(10, 10), 1);
    EXPECT_FLOAT_EQ(m.at(17, 10), 0);
}

TEST(Shapes, PolygonAreaConvexAndConcave) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        float area;
    };
    const std::vector<Case> cases{
        {"fractional square",
         {{2.25f, 3.5f}, {12.75f, 3.5f}, {12.75f, 9.25f}, {2.25f, 9.25f}},
         10.5f * 5.75f},
        {"triangle", {{0, 0}, {40, 0}, {0, 30}}, 600},
        // An L: a 30 x 30 square missing its 15 x 15 upper right quarter.
        {"concave L", {{0, 0}, {15, 0}, {15, 15}, {30, 15}, {30, 30}, {0, 30}}, 900 - 225},
        {"clockwise and anticlockwise agree",
         {{0, 30}, {30, 30}, {30, 15}, {15, 15}, {15, 0}, {0, 0}},
         900 - 225},
    };
    for (const Case& c : cases) EXPECT_NEAR(polygon(c.points).area(), c.area, 0.05f) << c.name;
}

TEST(Shapes, PolygonEdgesHaveFractionalCoverage) {
    // Right edge at x = 10.5, bottom edge at y = 5.25 (y down).
    const Mask m = polygon({{0, 0}, {10.5f, 0}, {10.5f, 5.25f}, {0, 5.25f}});
    EXPECT_NEAR(m.at(10, 2), 0.5f, 1e-4f);
    EXPECT_NEAR(m.at(4, 5), 0.25f, 1e-4f);
    EXPECT_NEAR(m.at(10, 5), 0.125f, 1e-4f);
    EXPECT_FLOAT_EQ(m.at(4, 2), 1);
    // A slanted edge passes through pixel centres at half coverage.
    const Mask slope = polygon({{0, 0}, {20, 20}, {0, 20}});
    EXPECT_NEAR(slope.at(10, 10), 0.5f, 0.05f);
}

TEST(Shapes, SelfOverlappingStarFillsItsCentre) {
    // A pentagram drawn point to point winds twice around its centre: non-zero fills it.
    std::vector<Vec2> pentagram;
    for (int i = 0; i < 5; ++i) {
        const float a = (-90 + i * 144) * kDegToRad;
        pentagram.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    EXPECT_FLOAT_EQ(polygon(pentagram).at(50, 50), 1);
}

TEST(Shapes, ThickLineCoversItsCapsule) {
    const float r = 4, len = 30;
    const Mask m = capsule({10, 10}, {10 + len, 10}, r);
    EXPECT_NEAR(m.area(), 2 * r * len + kPi * r * r, 1.0f);
    // A polyline's joints do not add coverage twice.
    const Mask bent = polyline({{10, 10}, {40, 10}, {40, 40}}, 2 * r);
    EXPECT_LE(bent.area(), 2 * (2 * r * len) + kPi * r * r + 1);
    EXPECT_GE(bent.area(), 2 * (2 * r * len) + kPi * r * r * 0.7f);
}

TEST(Mask, BlurKeepsTotalCoverage) {
    const Mask m = circle({40, 40}, 12);
    EXPECT_NEAR(m.blurred(9).area(), m.area(), m.area() * 0.01f);
}

Color pixel(const Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return Color::rgba8(p[0], p[1], p[2], p[3]);
}

TEST(Painter, SourceOverOnTransparentKeepsStraightColour) {
    Image img(8, 8);
    Painter p(img);
    const Mask all = rect(0, 0, 8, 8);
    p.fill(all, Color{1, 0, 0, 0.5f});
    // Straight alpha: the colour stays pure red, only alpha is halved.
    EXPECT_EQ(img.at(3, 3)[0], 255);
    EXPECT_EQ(img.at(3, 3)[1], 0);
    EXPECT_NEAR(img.at(3, 3)[3], 128, 1);
    // Half blue over half red: alpha 0.75, colour one third red, two thirds blue.
    p.fill(all, Color{0, 0, 1, 0.5f});
    const Color c = pixel(img, 3, 3);
    EXPECT_NEAR(c.a, 0.75f, 0.01f);
    EXPECT_NEAR(c.r, 1.0f / 3, 0.01f);
    EXPECT_NEAR(c.b, 2.0f / 3, 0.01f);
    // Opaque paint replaces whatever was there.
    p.fill(all, Color{0, 1, 0, 1});
    EXPECT_EQ(pixel(img, 3, 3), (Color{0, 1, 0, 1}));
}

TEST(Painter, PartialCoverageScalesAlpha) {
    Image img(20, 20);
    Painter p(img);
    p.polygon({{0, 0}, {10.5f, 0}, {10.5f, 20}, {0, 20}}, Color{1, 1, 1, 1});
    EXPECT_NEAR(img.at(10, 5)[3], 128, 1);
    EXPECT_EQ(img.at(9, 5)[3], 255);
    EXPECT_EQ(img.at(11, 5)[3], 0);
}

TEST(Painter, ClipLimitsFills) {
    Image img(20, 20);
    Painter p(img);
    p.pushClip(rect(0, 0, 10, 20));
    p.fill(rect(0, 0, 20, 20), Color{1, 1, 1, 1});
    p.popClip();
    EXPECT_EQ(img.at(5, 5)[3], 255);
    EXPECT_EQ(img.at(15, 5)[3], 0);
    p.fill(rect(0, 0, 20, 20), Color{1, 1, 1, 1});
    EXPECT_EQ(img.at(15, 5)[3], 255);
}

TEST(Paint, GradientsReachTheirStops) {
    const Paint lin = Paint::linear({0, 0}, {100, 0}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    EXPECT_NEAR(lin.at({0, 50}).r, 1, 0.01f);
    EXPECT_NEAR(lin.at({100, 50}).b, 1, 0.01f);
    EXPECT_NEAR(lin.at({50, 7}).r, 0.5f, 0.01f);
    EXPECT_NEAR(lin.at({-40, 0}).r, 1, 0.01f);  // clamped before the start
    const Paint rad = Paint::radial({50, 50}, 20, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
    EXPECT_NEAR(rad.at({50, 50}).r, 1, 0.01f);
    EXPECT_NEAR(rad.at({60, 50}).r, 0.5f, 0.01f);
    EXPECT_NEAR(rad.at({50, 90}).r, 0, 0.01f);
    // Fading to a transparent stop keeps the hue instead of greying towards black.
    const Paint fade = Paint::linear({0, 0}, {10, 0}, Color{1, 0.5f, 0, 1}, Color{0, 0, 0, 0});
    const Color half = fade.at({5, 0});
    EXPECT_NEAR(half.a, 0.5f, 0.01f);
    EXPECT_NEAR(half.r, 1, 0.01f);
    EXPECT_NEAR(half.g, 0.5f, 0.01f);
}

TEST(Painter, BleedFillsTransparentEdgesWithNeighbourColour) {
    Image img(10, 10);
    Painter p(img);
    p.fill(rect(3, 3, 7, 7), Color{0.2f, 0.8f, 0.4f, 1});
    Painter::bleedEdges(img);
    const std::uint8_t* edge = img.at(2, 5);
    EXPECT_EQ(edge[3], 0);  // still invisible
    EXPECT_EQ(edge[1], img.at(4, 5)[1]);
}

}  // namespace
}  // namespace rb::art
