// Splitting outlines into convex pieces Box2D accepts.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/convex_parts.h"

namespace rb {
namespace {

// Adds signed areas, so a piece wound the other way would lower the sum and fail the comparison
// instead of passing unnoticed.
float totalArea(const std::vector<Polygon2>& parts) {
    float a = 0;
    for (const auto& p : parts) a += signedArea(p.data(), static_cast<int>(p.size()));
    return a;
}

Polygon2 circle(int n, float r) {
    Polygon2 p;
    for (int i = 0; i < n; ++i)
        p.push_back({r * std::cos(2 * kPi * i / n), r * std::sin(2 * kPi * i / n)});
    return p;
}

TEST(ConvexParts, OutlinesBecomeUsablePiecesOfTheSameArea) {
    struct Case {
        const char* what;
        Polygon2 outline;
        float area;
    };
    // A 4 by 2 block (8) less a notch 2 wide and 1 deep (2) leaves the expected area of 6.
    const Polygon2 cup{{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}};
    Polygon2 clockwise = cup;
    std::reverse(clockwise.begin(), clockwise.end());
    // The area of the 16-sided outline itself, about 3.06. The full circle's 3.14 would miss the
    // tolerance of 1e-3.
    const float round = 0.5f * 16 * std::sin(2 * kPi / 16);
    const Case cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 0.5f},
        {"square with repeated and collinear points",
         {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
         1},
        {"concave cup", cup, 6},
        {"clockwise cup", clockwise, 6},
        {"many-sided convex", circle(16, 1), round},
    };
    for (const Case& c : cases) {
        std::vector<Polygon2> parts;
        splitIntoConvexParts(c.outline, parts);
        ASSERT_FALSE(parts.empty()) << c.what;
        for (const auto& p : parts)
            EXPECT_TRUE(usableConvex(p.data(), static_cast<int>(p.size()))) << c.what;
        EXPECT_NEAR(totalArea(parts), c.area, 1e-3f) << c.what;
    }
}

TEST(ConvexParts, OutlinesWithoutAreaGiveNothingAndCrossingOnesTheirHull) {
    std::vector<Polygon2> parts;
    // Three outlines that enclose nothing: points on one line, only two points, and a coordinate
    // that is not a number.
    splitIntoConvexParts({{0, 0}, {1, 1}, {2, 2}}, parts);
    splitIntoConvexParts({{0, 0}, {1, 0}}, parts);
    splitIntoConvexParts({{0, 0}, {NAN, 1}, {1, 1}}, parts);
    EXPECT_TRUE(parts.empty());
    // A bow tie crosses itself: its hull is used.
    splitIntoConvexParts({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, parts);
    // The hull is the 2 by 2 square, area 4. The two lobes alone would cover 2, and their signed
    // areas cancel to 0.
    EXPECT_NEAR(totalArea(parts), 4, 1e-3f);
}

}  // namespace
}  // namespace rb
