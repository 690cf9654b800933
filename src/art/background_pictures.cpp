// The six act landscapes, 960 x 540 at 20 px per metre: the 48 x 27 metre
// camera view. Soft layers without outlines, hazier with distance, so that the
// outlined level pieces stand out on top.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "art/noise.h"
#include "art/picture_groups.h"
#include "art/picture_kit.h"
#include "art/side_by_side.h"

namespace rb::art {

namespace {

using namespace palette;

// Coordinates are pixels with y growing downwards, so in all the skylines below a smaller y is
// higher up.
constexpr int kWidth = 960, kHeight = 540;

using Height = std::function<float(float x)>;

// Stops run from 0 at the top edge to 1 at the bottom: a stop at 0.55 lies at y = 297.
void sky(Painter& p, std::vector<ColorStop> stops) {
    p.fill(roundRect({kWidth * 0.5f, kHeight * 0.5f}, {kWidth * 0.5f, kHeight * 0.5f}, 0, 0, {},
                     p.bounds()),
           Paint::linear({0, 0}, {0, float(kHeight)}, std::move(stops)));
}

// Everything below a skyline y = top(x).
std::vector<Vec2> below(const Height& top, float step = 3) {
    // The outline runs 4 px past the picture's edges, so that its softened border is not seen. At
    // the default step the last sample is at x = 962; a step above 4 could end short of the right
    // edge.
    std::vector<Vec2> pts;
    for (float x = -4; x <= kWidth + 4; x += step) pts.push_back({x, top(x)});
    pts.push_back({kWidth + 4.0f, kHeight + 4.0f});
    pts.push_back({-4, kHeight + 4.0f});
    return pts;
}

// Fills from the skyline down to the bottom edge, so layers have to be painted from far to near.
void layer(Painter& p, const Height& top, const Paint& paint) {
    p.polygon(below(top), paint);
}

// Rolling hills: a sum of slow waves around a base line.
Height rolling(float base, float amp, float freq, float phase, std::uint32_t seed) {
    // The two sines move the skyline by at most 0.9 of `amp`: with base 330 and amp 40 that is 36
    // px either way, before the noise. Everything is captured by value because the function
    // outlives this call.
    return [=](float x) {
        return base - amp * (0.6f * std::sin(x * freq + phase) +
                             0.3f * std::sin(x * freq * 2.3f + phase * 1.7f) +
                             0.25f * (fractalNoise(x * freq * 1.5f, 0.5f, 2, seed) - 0.5f));
    };
}

// A mountain range: scattered peaks of different heights and slopes, the
// skyline following the highest, roughened by noise.
Height peaks(float base, float minRise, float maxRise, int count, std::uint32_t seed) {
    // `slope` is how many pixels the flank falls for each pixel sideways.
    struct Peak {
        float x, rise, slope;
    };
    std::vector<Peak> list;
    Random rnd(seed);
    for (int i = 0; i < count; ++i) {
        // Each peak falls somewhere in the middle 80% of its own slot, which spreads the peaks
        // without an even rhythm. Slots start 100 px left of the picture and end 100 px right of
        // it: with five peaks they are 232 px wide, and the first peak lies between about -77 and
        // 109.
        const float x = (i + rnd.range(0.1f, 0.9f)) * (kWidth + 200.0f) / count - 100;
        // A braced list is evaluated from left to right, so rise is drawn before slope. Another
        // draw in between would change all the peaks after it.
        list.push_back({x, rnd.range(minRise, maxRise), rnd.range(0.75f, 1.35f)});
    }
    return [=](float x) {
        float rise = 0;
        // Each peak is a tent and the highest one wins. A peak of rise 90 and slope 1 still gives
        // 60 at 30 px from its top; where no tent reaches, the rise stays 0 and the base line
        // shows.
        for (const Peak& p : list) rise = std::max(rise, p.rise - std::fabs(x - p.x) * p.slope);
        return base - rise - 10 * (fractalNoise(x * 0.04f, 1.5f, 3, seed) - 0.5f);
    };
}

// Only the alpha falls to zero at radius r; the colour stays the same, so no other tint comes in
// towards the rim.
void softGlow(Painter& p, Vec2 c, float r, Color color) {
    p.circle(c, r, Paint::radial(c, r, {{0, color}, {1, withAlpha(color, 0)}}));
}

void cloud(Painter& p, Vec2 c, float s, Color light, Color dark) {
    // The puffs are joined into one mask and filled once. Painted one by one, half-transparent
    // puffs would show their overlaps. At scale 1 the cloud is about 85 px wide and 52 px high.
    Mask m = circle(c, 22 * s, Edge{1.5f}, p.bounds());
    m = Mask::unite(m, circle(c + Vec2{-26 * s, 8 * s}, 15 * s, Edge{1.5f}, p.bounds()));
    m = Mask::unite(m, circle(c + Vec2{27 * s, 6 * s}, 17 * s, Edge{1.5f}, p.bounds()));
    m = Mask::unite(m, circle(c + Vec2{8 * s, -12 * s}, 17 * s, Edge{1.5f}, p.bounds()));
    m = Mask::unite(
        m, roundRect(c + Vec2{0, 13 * s}, {40 * s, 9 * s}, 9 * s, 0, Edge{1.5f}, p.bounds()));
    p.fill(m, Paint::linear(c - Vec2{0, 28 * s}, c + Vec2{0, 22 * s}, light, dark));
}

void roundTree(Painter& p, Vec2 base, float h, Color canopy, Color trunk) {
    // `base` is the foot of the trunk. The canopy's main circle spans 0.36 to 1.0 of the height,
    // so the trunk's end at 0.55 is hidden inside it.
    p.line(base, base - Vec2{0, h * 0.55f}, h * 0.12f, trunk);
    const Vec2 c = base - Vec2{0, h * 0.68f};
    const float r = h * 0.32f;
    Mask m = circle(c, r, {}, p.bounds());
    m = Mask::unite(m, circle(c + Vec2{-r * 0.7f, r * 0.35f}, r * 0.7f, {}, p.bounds()));
    m = Mask::unite(m, circle(c + Vec2{r * 0.7f, r * 0.3f}, r * 0.72f, {}, p.bounds()));
    p.fill(m, Paint::linear(c - Vec2{r, r}, c + Vec2{r, r}, shade(canopy, 0.15f),
                            shade(canopy, -0.12f)));
}

void pineTree(Painter& p, Vec2 base, float h, Color color, bool snow) {
    p.line(base, base - Vec2{0, h * 0.2f}, h * 0.1f, shade(color, -0.3f));
    for (int i = 0; i < 3; ++i) {
        // Tiers go from the bottom up, each covering the tip of the one below. For h = 100 the
        // lowest spans 10 to 57 px above the foot and is 64 px wide; the highest spans 60 to 107,
        // so the tree ends slightly above h.
        const float top = base.y - h * (0.45f + 0.25f * i),
                    bottom = base.y - h * (0.1f + 0.25f * i);
        const float half = h * (0.32f - 0.07f * i);
        const std::vector<Vec2> tier{
            {base.x, top - h * 0.12f}, {base.x + half, bottom}, {base.x - half, bottom}};
        p.polygon(tier, color);
        if (snow)
            p.polygon({{base.x, top - h * 0.12f},
                       {base.x + half * 0.45f, top + h * 0.06f},
                       {base.x, top + h * 0.02f},
                       {base.x - half * 0.45f, top + h * 0.06f}},
                      hex(0xf4f9ff));
    }
}

// `draw` gets the same generator that chooses the positions. The numbers it takes therefore shift
// all later positions, and a change inside a callback rearranges the whole scatter.
void scatter(Painter& p, int count, std::uint32_t seed, float y0, float y1,
             const std::function<void(Painter&, Vec2, Random&)>& draw) {
    Random rnd(seed);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{rnd.range(0, kWidth), rnd.range(y0, y1)};
        draw(p, at, rnd);
    }
}

Image meadow() {
    Image img(kWidth, kHeight);
    Painter p(img);
    sky(p, {{0, hex(0x4aa8ec)}, {0.55f, hex(0x9fd6fa)}, {0.75f, hex(0xd8f0ff)}});
    softGlow(p, {780, 90}, 170, hex(0xfffbe0, 0.7f));
    p.circle({780, 90}, 42, hex(0xfff6c8), Edge{3});
    cloud(p, {170, 100}, 1.3f, hex(0xffffff), hex(0xdbeefc));
    cloud(p, {480, 70}, 0.9f, hex(0xffffff, 0.95f), hex(0xdbeefc, 0.95f));
    cloud(p, {640, 160}, 1.1f, hex(0xffffff, 0.9f), hex(0xd4eafa, 0.9f));
    cloud(p, {900, 210}, 0.7f, hex(0xffffff, 0.85f), hex(0xd4eafa, 0.85f));
    layer(p, peaks(320, 30, 90, 5, 4), hex(0xb4dcf0));
    layer(p, rolling(330, 40, 0.007f, 1, 1),
          Paint::linear({0, 280}, {0, 540}, hex(0xa8dcb6), hex(0x9ccfa8)));
    // Kept by name because the trees need the hill's height at their own x.
    const Height mid = rolling(390, 38, 0.011f, 3, 2);
    layer(p, mid, Paint::linear({0, 340}, {0, 540}, hex(0x8fd07a), hex(0x74bb62)));
    // The feet stand 4 px below the skyline so that no trunk floats on a slope. The remainder
    // varies the height without a generator: x = 90 leaves 5 and gives a tree of 57 px.
    for (const float x : {90.0f, 130.0f, 420.0f, 455.0f, 700.0f, 850.0f})
        roundTree(p, {x, mid(x) + 4}, 52 + std::fmod(x, 17.0f), hex(0x5faa50), hex(0x7a6a50));
    const Height near = rolling(460, 26, 0.009f, 5, 3);
    layer(p, near, Paint::linear({0, 430}, {0, 540}, hex(0x7ccb5a), hex(0x5aae44)));
    scatter(p, 70, 9, 470, 540, [&](Painter& q, Vec2 at, Random& rnd) {
        // Positions are thrown over a whole band, so those above the near hill, or within 8 px of
        // its edge, are dropped. Fewer than 70 flowers may remain.
        if (at.y < near(at.x) + 8) return;
        // Small and warm, so that no flower looks like an aiming dot.
        const Color c = rnd.uniform() < 0.5f ? hex(0xffd84a, 0.7f) : hex(0xff9ec8, 0.6f);
        q.circle(at, rnd.range(1.2f, 2.2f), c);
    });
    return img;
}

Image autumn() {
    Image img(kWidth, kHeight);
    Painter p(img);
    sky(p, {{0, hex(0xf2a65a)}, {0.6f, hex(0xffd79a)}, {0.8f, hex(0xfff0d0)}});
    softGlow(p, {250, 170}, 200, hex(0xfff4d0, 0.6f));
    cloud(p, {620, 90}, 1.2f, hex(0xfff2e0, 0.85f), hex(0xf8d0a8, 0.85f));
    cloud(p, {880, 150}, 0.8f, hex(0xfff2e0, 0.8f), hex(0xf8d0a8, 0.8f));
    // Far tree line: a bumpy ridge of canopies.
    const Height far = [](float x) {
        // The absolute value of a sine gives round bumps with sharp notches between them, like
        // crowns side by side. The first wave's bumps are about 70 px wide.
        return 320 - 18 * std::fabs(std::sin(x * 0.045f)) -
               14 * std::fabs(std::sin(x * 0.021f + 1)) - 10 * fractalNoise(x * 0.03f, 0, 2, 21);
    };
    layer(p, far, Paint::linear({0, 270}, {0, 540}, hex(0xeab07a), hex(0xe0a070)));
    const Height mid = rolling(395, 24, 0.01f, 2, 22);
    // Painted before the hill they stand on, so that the layer drawn next hides the trunks' feet,
    // which reach 10 px below its skyline.
    for (float x = 20; x < kWidth; x += 62) {
        // The hash depends only on its arguments. The second one separates the values for height,
        // colour and shift, so that they do not go together.
        const float h = 90 + 30 * random2(static_cast<int>(x), 1, 5);
        const Color canopy =
            random2(static_cast<int>(x), 2, 5) < 0.5f ? hex(0xe07a3a) : hex(0xd65a32);
        roundTree(p, {x + 20 * random2(static_cast<int>(x), 3, 5), mid(x) + 10}, h, canopy,
                  hex(0x7a4a30));
    }
    layer(p, mid, Paint::linear({0, 360}, {0, 540}, hex(0xc8743a), hex(0xb06030)));
    const Height near = rolling(470, 18, 0.012f, 4, 23);
    layer(p, near, Paint::linear({0, 440}, {0, 540}, hex(0xa85a2e), hex(0x8e4a26)));
    // Falling leaves.
    scatter(p, 40, 31, 20, 500, [&](Painter& q, Vec2 at, Random& rnd) {
        const Color c = rnd.uniform() < 0.5f ? hex(0xf08a30, 0.8f) : hex(0xd84a28, 0.75f);
        q.ellipse(at, rnd.range(3, 5), rnd.range(1.5f, 2.5f), c, rnd.range(0, 180));
    });
    return img;
}

// A flat-topped mesa with terraced sides.
Height mesas(float base, float top, std::vector<std::pair<float, float>> spans,
             std::uint32_t seed) {
    return [=](float x) {
        float y = base - 8 * fractalNoise(x * 0.02f, 0, 2, seed);
        for (const auto& [x0, x1] : spans) {
            // The sides lie outside the span: t climbs from 0 to 1 over the 22 px before x0 and
            // falls again over the 22 px after x1.
            const float slope = 22;
            float t = 0;
            if (x > x0 - slope && x < x1 + slope) {
                t = x < x0 ? (x - x0 + slope) / slope : (x > x1 ? (x1 + slope - x) / slope : 1);
                // Mixes 30% of a three-step stair into 70% of a straight slope: t = 0.5 rounds to
                // 2/3 and gives 0.55. The ends 0 and 1 stay as they are, so foot and plateau keep
                // their heights.
                t = std::round(t * 3) / 3 * 0.3f + t * 0.7f;  // terraces
            }
            // The smaller y wins, so overlapping mesas merge into the higher outline. The plateau
            // is level because the noise is only in the ground's line.
            y = std::min(y, base + (top - base) * t);
        }
        return y;
    };
}

Image desert() {
    Image img(kWidth, kHeight);
    Painter p(img);
    sky(p, {{0, hex(0x6a4a9a)},
            {0.35f, hex(0xe06a6a)},
            {0.6f, hex(0xff9a5a)},
            {0.75f, hex(0xffd08a)}});
    softGlow(p, {520, 330}, 260, hex(0xffe0a0, 0.75f));
    p.circle({520, 330}, 70, hex(0xfff0c0), Edge{3});
    cloud(p, {200, 110}, 1.1f, hex(0xffb0a0, 0.55f), hex(0xd07090, 0.55f));
    cloud(p, {760, 80}, 1.4f, hex(0xffb0a0, 0.5f), hex(0xd07090, 0.5f));
    const Height far = mesas(370, 250, {{60, 210}, {640, 720}, {820, 990}}, 41);
    layer(p, far, Paint::linear({0, 240}, {0, 540}, hex(0xe08a78), hex(0xd98a70)));
    const Height mid = mesas(420, 300, {{-40, 110}, {330, 470}}, 42);
    // The same outline serves as the filled shape and as the clip for the strata, so the lines end
    // exactly at the rock.
    const std::vector<Vec2> midPts = below(mid);
    p.polygon(midPts, Paint::linear({0, 290}, {0, 540}, hex(0xcf7a5a), hex(0xbf6a4a)));
    // Rock strata inside the mid layer.
    p.pushClip(polygon(midPts, p.bounds()));
    // Bands 22 px apart that sink by 4 px across the picture. The clip must be popped before the
    // near layer, or that layer would be cut to the mesa's shape too.
    for (float y = 310; y < 540; y += 22)
        p.line({0, y}, {float(kWidth), y + 4}, 3, withAlpha(hex(0x8a3020), 0.18f));
    p.popClip();
    const Height near = rolling(475, 14, 0.01f, 2, 43);
    layer(p, near, Paint::linear({0, 450}, {0, 540}, hex(0xd8935a), hex(0xc07a48)));
    // Cacti.
    for (const float x : {120.0f, 700.0f, 880.0f}) {
        const Vec2 b{x, near(x) + 6};
        const Color c = hex(0x5a8a4a);
        p.line(b, b - Vec2{0, 56}, 12, c);
        // The offsets are subtracted, so a positive x goes left and a positive y goes up. This arm
        // leaves the trunk to the left at 24 px and ends at 42; the next one goes right, from 32
        // to 46.
        p.polyline({b - Vec2{0, 24}, b - Vec2{14, 24}, b - Vec2{14, 42}}, 8, c);
        p.polyline({b - Vec2{0, 32}, b - Vec2{-13, 32}, b - Vec2{-13, 46}}, 8, c);
    }
    return img;
}

Image snow() {
    Image img(kWidth, kHeight);
    Painter p(img);
    sky(p, {{0, hex(0x7cbcec)}, {0.6f, hex(0xc8e6fa)}, {0.8f, hex(0xeef8ff)}});
    cloud(p, {300, 90}, 1.2f, hex(0xffffff, 0.9f), hex(0xdce8f4, 0.9f));
    cloud(p, {820, 130}, 1.0f, hex(0xffffff, 0.85f), hex(0xdce8f4, 0.85f));
    // Far and mid ranges, each with snow above a wavy snow line.
    const auto range = [&](const Height& top, Color rock, Color snowColor, float snowLine) {
        const std::vector<Vec2> pts = below(top);
        const Mask m = polygon(pts, p.bounds());
        p.fill(m, rock);
        // The two waves shift the snow line by at most 22 px up or down.
        const Height line = [=](float x) {
            return snowLine + 14 * std::sin(x * 0.05f) + 8 * std::sin(x * 0.13f);
        };
        // The snow's lower edge is the snow line, but no more than 40 px below the skyline. With
        // the line at 200, a summit at 140 has snow down to 180 and one at 180 has it down to 200;
        // where the skyline is at 230 there is none.
        std::vector<Vec2> cap;
        for (float x = -4; x <= kWidth + 4; x += 3)
            cap.push_back({x, std::min(line(x), top(x) + 40)});
        // Closes the shape above the picture, so it covers everything over the snow's edge. The
        // intersection with the mountain then keeps the sky free of snow.
        cap.push_back({kWidth + 4.0f, -4});
        cap.push_back({-4, -4});
        p.fill(Mask::intersect(m, polygon(cap, p.bounds())), snowColor);
    };
    range(peaks(330, 90, 220, 6, 51), hex(0xa9bdd8), hex(0xf0f6ff), 200);
    range(peaks(400, 60, 170, 7, 52), hex(0x7f9cc4), hex(0xe6f0fc), 290);
    const Height near = rolling(450, 26, 0.008f, 1, 53);
    // The pines come before the near hill, whose snow then covers their feet 12 px below the
    // skyline.
    for (float x = 10; x < kWidth; x += 38) {
        const float h = 50 + 30 * random2(static_cast<int>(x), 1, 6);
        pineTree(p, {x + 10 * random2(static_cast<int>(x), 2, 6), near(x) + 12}, h, hex(0x3f7a7a),
                 true);
    }
    layer(p, near, Paint::linear({0, 420}, {0, 540}, hex(0xf4f9ff), hex(0xd6e6f6)));
    scatter(p, 90, 57, 0, 540, [](Painter& q, Vec2 at, Random& rnd) {
        q.circle(at, rnd.range(1.2f, 2.6f), hex(0xffffff, rnd.range(0.5f, 0.9f)), Edge{1.5f});
    });
    return img;
}

Image night() {
    Image img(kWidth, kHeight);
    Painter p(img);
    sky(p, {{0, hex(0x140c36)}, {0.5f, hex(0x3a2270)}, {0.8f, hex(0x6a3a8a)}});
    scatter(p, 140, 61, 0, 360, [](Painter& q, Vec2 at, Random& rnd) {
        q.circle(at, rnd.range(0.6f, 1.8f), hex(0xffffff, rnd.range(0.4f, 0.95f)));
    });
    scatter(p, 10, 62, 20, 300, [](Painter& q, Vec2 at, Random& rnd) {
        q.circle(at, 5, hex(0xfff8d0, 0.25f), Edge{4});
        q.polygon(starPoints(at, rnd.range(5, 8), 1.3f, 4, 0), hex(0xfff8e0, 0.9f));
    });
    const Vec2 moon{740, 120};
    softGlow(p, moon, 180, hex(0xd0c0ff, 0.45f));
    // The gradient's centre is moved up and to the left of the moon's, so the shading falls
    // towards the lower right.
    p.circle(moon, 52, Paint::radial(moon - Vec2{15, 15}, 70, hex(0xfffbe8), hex(0xf0e0b0)),
             Edge{2});
    p.pushClip(circle(moon, 52, {}, p.bounds()));
    for (const auto& [dx, dy, r] :
         {std::tuple{-18.0f, 10.0f, 10.0f}, {16, -14, 7}, {20, 20, 6}, {-4, -26, 5}})
        p.circle(moon + Vec2{dx, dy}, r, hex(0xd8c89a, 0.55f), Edge{2});
    p.popClip();
    cloud(p, {260, 180}, 1.1f, hex(0x8a6ab0, 0.5f), hex(0x5a3a8a, 0.5f));
    cloud(p, {600, 230}, 0.8f, hex(0x8a6ab0, 0.45f), hex(0x5a3a8a, 0.45f));
    layer(p, rolling(360, 40, 0.007f, 2, 63), hex(0x4a2f7a));
    const Height mid = rolling(420, 32, 0.01f, 4, 64);
    for (float x = 30; x < kWidth; x += 90)
        roundTree(p, {x + 30 * random2(static_cast<int>(x), 1, 7), mid(x) + 6},
                  70 + 20 * random2(static_cast<int>(x), 2, 7), hex(0x32205a), hex(0x2a1a48));
    layer(p, mid, hex(0x33205c));
    const Height near = rolling(475, 20, 0.012f, 6, 65);
    layer(p, near, Paint::linear({0, 450}, {0, 540}, hex(0x24163f), hex(0x1a1030)));
    // Fireflies: few, small and green, so that none passes for an aiming dot.
    scatter(p, 10, 66, 400, 520, [](Painter& q, Vec2 at, Random&) {
        // A faint halo first and the small bright core on top of it; the other way round the halo
        // would veil the core.
        q.circle(at, 3.5f, hex(0xb8ff60, 0.22f), Edge{3});
        q.circle(at, 1.1f, hex(0xd8ff90, 0.8f));
    });
    return img;
}

Image volcano() {
    Image img(kWidth, kHeight);
    Painter p(img);
    sky(p, {{0, hex(0x2a0c14)},
            {0.45f, hex(0x6a1a1c)},
            {0.75f, hex(0xc8441e)},
            {0.9f, hex(0xff8a3a)}});
    // Smoke plume from the crater.
    const Vec2 crater{300, 190};
    // Each puff is 34 px further right and 20 px higher than the last, and the radius grows from
    // 34 to 82, so the plume widens as it drifts. The sine keeps the centres off a straight line.
    for (int i = 0; i < 9; ++i) {
        const Vec2 c = crater + Vec2{i * 34.0f + 10 * std::sin(i * 1.3f), -i * 20.0f - 18};
        p.circle(c, 34 + i * 6.0f, hex(0x3a2226, 0.5f), Edge{14});
    }
    softGlow(p, crater, 140, hex(0xff7a2a, 0.55f));
    // A hazy range behind.
    layer(p, peaks(400, 40, 150, 5, 70), hex(0x5a2226, 0.85f));
    // The volcano itself.
    const Height cone = [&](float x) {
        const float d = std::fabs(x - crater.x);
        // Inside 60 px the skyline dips from the rim into the crater, about 13 px deep at the
        // centre. Outside it falls by 0.9 px per pixel until the limit of 440 levels it off,
        // roughly 338 px from the centre.
        const float slope = d < 60 ? crater.y + 6 + (60 - d) * 0.12f : crater.y + (d - 60) * 0.9f;
        return std::min(slope, 440.0f) - 6 * fractalNoise(x * 0.05f, 0, 2, 71);
    };
    const std::vector<Vec2> conePts = below(cone);
    p.polygon(conePts, Paint::linear({0, crater.y}, {0, 540}, hex(0x4a2024), hex(0x2e1418)));
    // Lava running down the face, thinning as it cools.
    p.pushClip(polygon(conePts, p.bounds()));
    // Each stream has a direction, a sideways reach and a phase that gives it its own wiggle. The
    // first starts 30 px left of the centre at y = 198 and ends 120 px left of it at y = 413,
    // wiggling by up to 9 px.
    for (const auto& [dir, reach, phase] :
         {std::tuple{-1.0f, 90.0f, 0.0f}, {1.0f, 70.0f, 2.0f}, {0.2f, 20.0f, 4.0f}}) {
        std::vector<Vec2> stream;
        for (int i = 0; i <= 24; ++i) {
            const float t = i / 24.0f;
            stream.push_back({crater.x + dir * 30 + dir * reach * t + 9 * std::sin(t * 7 + phase),
                              crater.y + 8 + t * (170 + reach * 0.5f)});
        }
        // The wide glow is filled as one shape, so its half-transparent joints do not add up.
        p.fill(polyline(stream, 18, false, Edge{10}), hex(0xff5a1a, 0.3f));
        // The bright core is painted piece by piece, because its width and colour change along the
        // way: from 7 px and yellow at the top to a little over 3 px and dark red at the end.
        for (size_t i = 0; i + 1 < stream.size(); ++i) {
            const float t = float(i) / stream.size();
            p.line(stream[i], stream[i + 1], 7 - 4 * t,
                   withAlpha(mix(hex(0xffc050), hex(0xd0401a), t), 0.8f));
        }
    }
    p.popClip();
    // Comes after the clip is lifted, because the glowing mouth reaches above the rock's skyline
    // inside the crater.
    p.ellipse(crater + Vec2{0, 8}, 52, 8, hex(0xffc050), 0, Edge{4});
    layer(p, peaks(450, 10, 45, 10, 72),
          Paint::linear({0, 400}, {0, 540}, hex(0x3a1a1e), hex(0x2a1216)));
    const Height near = rolling(480, 16, 0.014f, 5, 73);
    const std::vector<Vec2> nearPts = below(near);
    p.polygon(nearPts, hex(0x1e0e10));
    // Glowing cracks in the near rock.
    p.pushClip(polygon(nearPts, p.bounds()));
    for (const float x0 : {80.0f, 520.0f, 800.0f}) {
        std::vector<Vec2> crack{{x0, 540}};
        // Seeded with the crack's own x, so the three differ from each other but look the same at
        // each launch.
        Random rnd(static_cast<std::uint32_t>(x0));
        // Five steps of 14 px lead from the bottom edge up to y = 470, with a random sideways
        // shift at each step. The clip cuts off whatever rises above the near rock.
        for (int i = 0; i < 5; ++i) crack.push_back(crack.back() + Vec2{rnd.range(-16, 16), -14});
        p.fill(polyline(crack, 8, false, Edge{6}), hex(0xff5a1a, 0.5f));
        p.polyline(crack, 2.5f, hex(0xffa040));
    }
    p.popClip();
    // Embers.
    scatter(p, 50, 77, 40, 500, [](Painter& q, Vec2 at, Random& rnd) {
        q.circle(at, 4, hex(0xff7a2a, 0.3f), Edge{3});
        q.circle(at, rnd.range(1, 2), hex(0xffd080, 0.9f));
    });
    return img;
}

}  // namespace

void registerBackgroundPictures(PictureLibrary& lib) {
    constexpr float kPpu = 20;  // 960 x 540 pixels = the 48 x 27 metre view
    // Each landscape is a few full-size layers: paint them side by side.
    constexpr std::array<Image (*)(), 6> kActs{meadow, autumn, desert, snow, night, volcano};
    std::array<Image, 6> images;
    // Each call writes only its own slot, so the painters need no lock as long as they share no
    // changing state. The library is touched only afterwards, one picture at a time, which keeps
    // the order of registration independent of which painter finishes first.
    sideBySide(kActs.size(), [&images, &kActs](size_t i) { images[i] = kActs[i](); });
    lib.add("Background1", std::move(images[0]), kPpu);  // 48 x 27: green meadow, blue sky
    lib.add("Background2", std::move(images[1]), kPpu);  // 48 x 27: autumn forest
    lib.add("Background3", std::move(images[2]), kPpu);  // 48 x 27: desert canyon at sunset
    lib.add("Background4", std::move(images[3]), kPpu);  // 48 x 27: snowy mountains
    lib.add("Background5", std::move(images[4]), kPpu);  // 48 x 27: night, moon and stars
    lib.add("Background6", std::move(images[5]), kPpu);  // 48 x 27: volcano
}

}  // namespace rb::art
