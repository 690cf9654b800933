// Aiming marks and bursts: drawn soft and bright so they read over any level.
#include <cmath>

#include "art/noise.h"
#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

Image dot() {
    Image img = worldImage(0.3f, 0.3f);
    Painter p(img);
    const Vec2 c{img.width * 0.5f, img.height * 0.5f};
    p.circle(c, 9.5f, withAlpha(kInk, 0.25f), Edge{4});
    p.circle(c, 7.5f, kWhite, Edge{2.5f});
    return img;
}

Image touchMarker() {
    Image img = worldImage(0.8f, 0.8f);
    Painter p(img);
    const Vec2 c{img.width * 0.5f, img.height * 0.5f};
    const float r = img.width * 0.5f - 6;
    p.circle(c, r, withAlpha(kInk, 0.2f), Edge{4, 7});
    p.circle(c, r, withAlpha(kWhite, 0.14f));
    p.circle(c, r, withAlpha(kWhite, 0.75f), Edge{1.5f, 4.5f});
    p.circle(c, 4, withAlpha(kWhite, 0.6f), Edge{2});
    return img;
}

Image powerBar() {
    Image img = worldImage(2, 0.2f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const Vec2 c{w * 0.5f, h * 0.5f};
    const auto bar = [&](Edge e) {
        return roundRect(c, {w * 0.5f - 3.5f, h * 0.5f - 3.5f}, h * 0.5f - 3.5f, 0, e);
    };
    inked(p, bar,
          Paint::linear({0, 0}, {w, 0},
                        {{0, hex(0x4cd964)}, {0.5f, hex(0xffd60a)}, {1, hex(0xff3b30)}}),
          3);
    p.pushClip(bar(Edge{}));
    p.fill(roundRect({c.x, 4}, {w, 2.2f}, 2), withAlpha(kWhite, 0.55f));
    p.popClip();
    return img;
}

Image aimArrow() {
    Image img = worldImage(0.6f, 0.6f);
    Painter p(img);
    const float s = img.width;
    const std::vector<Vec2> chevron{
        {s * 0.3f, s * 0.18f}, {s * 0.72f, s * 0.5f}, {s * 0.3f, s * 0.82f}};
    p.fill(polyline(chevron, 11, false, Edge{3}), withAlpha(kInk, 0.2f));
    p.polyline(chevron, 7, withAlpha(kWhite, 0.6f));
    return img;
}

Image blood() {
    Image img = worldImage(0.2f, 0.2f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.6f};
    const float r = s * 0.3f;
    const std::vector<Vec2> drop{
        {c.x, 1}, {c.x + r * 0.95f, c.y - r * 0.3f}, {c.x - r * 0.95f, c.y - r * 0.3f}};
    p.polygon(drop, hex(0xc8102e));
    p.circle(c, r,
             Paint::radial(c - Vec2{r * 0.3f, r * 0.3f}, r * 1.4f, hex(0xf0303a), hex(0x9a0a20)));
    p.circle(c - Vec2{r * 0.35f, r * 0.3f}, r * 0.25f, withAlpha(kWhite, 0.7f));
    return img;
}

Image pop() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    p.circle(c, s * 0.3f, withAlpha(kWhite, 0.5f), Edge{3, 5});
    for (int i = 0; i < 10; ++i) {
        const float a = (i * 36 + 8) * kDegToRad;
        const Vec2 d{std::cos(a), std::sin(a)};
        const float inner = i % 2 ? 15.0f : 20.0f, outer = i % 2 ? 30.0f : 37.0f;
        p.line(c + d * inner, c + d * outer, 6, kInk);
        p.line(c + d * inner, c + d * outer, 3, i % 2 ? kWhite : hex(0xff5a5a));
    }
    // Scraps of balloon.
    Random rnd(91);
    for (int i = 0; i < 6; ++i) {
        const float a = rnd.range(0, 2 * kPi), r = rnd.range(10, 24);
        const Vec2 q = c + Vec2{std::cos(a), std::sin(a)} * r;
        const std::vector<Vec2> scrap{q + Vec2{-4, -2}, q + Vec2{3, -4}, q + Vec2{5, 3},
                                      q + Vec2{-2, 4}};
        p.outlinedPolygon(scrap, kRed, kInk, 2);
    }
    return img;
}

// A jagged ring of points between two radii.
std::vector<Vec2> burst(Vec2 c, float outer, float inner, int tips, std::uint32_t seed) {
    Random rnd(seed);
    std::vector<Vec2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        const float a = (i + rnd.range(-0.25f, 0.25f)) * kPi / tips;
        const float r = (i % 2 ? inner : outer) * rnd.range(0.85f, 1.05f);
        pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return pts;
}

Image explosion() {
    Image img = worldImage(3, 3);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.5f - 14;
    // Smoke puffs at the rim.
    Random rnd(101);
    for (int i = 0; i < 12; ++i) {
        const float a = i * 30 * kDegToRad + rnd.range(-0.2f, 0.2f);
        const Vec2 q = c + Vec2{std::cos(a), std::sin(a)} * r * rnd.range(0.62f, 0.75f);
        const float pr = r * rnd.range(0.22f, 0.3f);
        p.circle(q, pr, hex(0x5a4a50, 0.55f), Edge{6});
    }
    const Mask outer = polygon(burst(c, r, r * 0.7f, 11, 5), p.bounds());
    p.glow(outer, 16, hex(0xff6a00), 0.8f);
    p.fill(outer, Paint::radial(c, r, {{0, hex(0xffb020)}, {1, hex(0xf04a12)}}));
    p.fill(polyline(burst(c, r, r * 0.7f, 11, 5), 5, true), withAlpha(hex(0xa81e0a), 0.8f));
    p.fill(polygon(burst(c, r * 0.72f, r * 0.5f, 9, 7), p.bounds()),
           Paint::radial(c, r * 0.7f, hex(0xfff07a), hex(0xffa51e)));
    p.fill(polygon(burst(c, r * 0.42f, r * 0.3f, 7, 9), p.bounds()), hex(0xfffbe0));
    p.circle(c, r * 0.3f, withAlpha(kWhite, 0.9f), Edge{10});
    // Flying debris.
    for (int i = 0; i < 10; ++i) {
        const float a = rnd.range(0, 2 * kPi);
        const Vec2 q = c + Vec2{std::cos(a), std::sin(a)} * r * rnd.range(0.75f, 0.95f);
        p.circle(q, rnd.range(3, 6), hex(0x3a2a2a));
    }
    return img;
}

Image spark() {
    Image img = worldImage(0.2f, 0.2f);
    Painter p(img);
    const Vec2 c{img.width * 0.5f, img.height * 0.5f};
    p.circle(c, 6, withAlpha(hex(0xffb300), 0.6f), Edge{5});
    p.polygon(starPoints(c, 7.5f, 2, 4, 0), hex(0xfff3a0));
    p.circle(c, 2, kWhite);
    return img;
}

Image smoke() {
    Image img = worldImage(0.6f, 0.6f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.55f};
    const Mask puff = Mask::unite(
        Mask::unite(circle(c + Vec2{-7, 3}, 11, Edge{3}), circle(c + Vec2{8, 4}, 10, Edge{3})),
        circle(c + Vec2{0, -5}, 12, Edge{3}));
    p.fill(puff,
           Paint::linear({0, c.y - 17}, {0, c.y + 15}, hex(0xf2eef0, 0.85f), hex(0x9a929a, 0.75f)));
    return img;
}

}  // namespace

void registerEffectPictures(PictureLibrary& lib) {
    addWorld(lib, "Dot", dot());                       // 0.3 across
    addWorld(lib, "TouchMarker", touchMarker());       // 0.8 across
    addWorld(lib, "PowerBar", powerBar(), {0, 0.5f});  // 2 x 0.2, pivot at the left middle
    addWorld(lib, "AimArrow", aimArrow());             // 0.6 x 0.6, points +x
    addWorld(lib, "Blood", blood());                   // 0.2 across
    addWorld(lib, "Pop", pop());                       // 1 across
    addWorld(lib, "Explosion", explosion());           // 3 across
    addWorld(lib, "Spark", spark());                   // 0.2 across
    addWorld(lib, "Smoke", smoke());                   // 0.6 across
}

}  // namespace rb::art
