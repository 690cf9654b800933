// Aiming marks and bursts: drawn soft and bright so they read over any level.
#include <cmath>

#include "art/noise.h"
#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

// A white dot in a dark ring with a soft shadow below: it reads on sky,
// hills, snow and night alike.
Image dot() {
    // Painted back to front: the white disc of radius 6.5 covers the middle of the dark one of
    // radius 9.5, which leaves a rim 3 pixels wide. In the reverse order the ink would bury the
    // white.
    Image img = worldImage(0.3f, 0.3f);
    Painter p(img);
    const Vec2 c{img.width * 0.5f, img.height * 0.5f};
    p.circle(c + Vec2{0, 1.5f}, 10.5f, withAlpha(kInk, 0.35f), Edge{2});
    p.circle(c, 9.5f, withAlpha(kInk, 0.9f), Edge{1});
    p.circle(c, 6.5f, kWhite, Edge{1});
    return img;
}

// The power meter: a dark frame and a white fill that the pull tints.
Image powerFrame() {
    Image img = worldImage(2, 0.36f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const Vec2 c{w * 0.5f, h * 0.5f};
    // roundRect takes a centre and half sizes. A corner radius equal to the half height turns both
    // ends into half circles. The insets of 1 here and 5 on the next line leave a frame 4 pixels
    // wide on every side.
    p.fill(roundRect(c, {w * 0.5f - 1, h * 0.5f - 1}, h * 0.5f - 1), withAlpha(kInk, 0.85f));
    p.fill(roundRect(c, {w * 0.5f - 5, h * 0.5f - 5}, h * 0.5f - 5), hex(0x2b2233, 0.9f));
    return img;
}

Image powerFill() {
    Image img = worldImage(1.84f, 0.2f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const Vec2 c{w * 0.5f, h * 0.5f};
    p.fill(roundRect(c, {w * 0.5f - 1, h * 0.5f - 1}, h * 0.5f - 1), kWhite);
    p.fill(roundRect({c.x, h * 0.3f}, {w * 0.5f - 6, h * 0.12f}, h * 0.1f), hex(0xffffff));
    // The shaded band covers 0.55 to 0.95 of the height: centre 0.75, half height 0.2.
    p.fill(roundRect({c.x, h * 0.75f}, {w * 0.5f - 2, h * 0.2f}, h * 0.2f), hex(0xc8c8c8));
    return img;
}

Image touchMarker() {
    Image img = worldImage(0.8f, 0.8f);
    Painter p(img);
    const Vec2 c{img.width * 0.5f, img.height * 0.5f};
    // The 6 pixels held back from the border give the soft rims drawn at this radius room to fade
    // out before the picture ends.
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
    // The shape is a function of its edge, so inked and the clip below work from one outline. Its
    // inset of 3.5 pixels leaves space for the ink rim of 3 around it.
    const auto bar = [&](Edge e) {
        return roundRect(c, {w * 0.5f - 3.5f, h * 0.5f - 3.5f}, h * 0.5f - 3.5f, 0, e);
    };
    inked(p, bar,
          Paint::linear({0, 0}, {w, 0},
                        {{0, hex(0x4cd964)}, {0.5f, hex(0xffd60a)}, {1, hex(0xff3b30)}}),
          3);
    // The gloss strip has a half width of w, so it is twice as wide as the picture; only this clip
    // ends it at the bar's round ends. The clip must be popped before anything else is drawn
    // outside the bar.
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
    // The dark line is 11 wide and the white one 7 along the same points, so 2 pixels of shadow
    // show on each side. The chevron stays open at the back, and its corner at 0.72 of the width
    // makes it point to +x.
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
    // The triangle's lower corners lie at (0.95 r, -0.3 r) from the centre, which is 0.996 r away:
    // practically on the circle. The straight sides therefore run into the round part without a
    // step, and the circle painted afterwards hides the base.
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
        // Ten rays 36 degrees apart close the full turn. The offset of 8 keeps them all off the
        // horizontal and the vertical.
        const float a = (i * 36 + 8) * kDegToRad;
        const Vec2 d{std::cos(a), std::sin(a)};
        const float inner = i % 2 ? 15.0f : 20.0f, outer = i % 2 ? 30.0f : 37.0f;
        // The ink line is 6 wide and the coloured one 3 on the same ends, which leaves 1.5 pixels
        // of ink along each side.
        p.line(c + d * inner, c + d * outer, 6, kInk);
        p.line(c + d * inner, c + d * outer, 3, i % 2 ? kWhite : hex(0xff5a5a));
    }
    // Scraps of balloon.
    Random rnd(91);
    for (int i = 0; i < 6; ++i) {
        // The angle is drawn before the distance, from a generator with a fixed seed, so the
        // scraps land in the same places every time. One more draw anywhere in the loop would move
        // those that follow.
        const float a = rnd.range(0, 2 * kPi), r = rnd.range(10, 24);
        const Vec2 q = c + Vec2{std::cos(a), std::sin(a)} * r;
        const std::vector<Vec2> scrap{q + Vec2{-4, -2}, q + Vec2{3, -4}, q + Vec2{5, 3},
                                      q + Vec2{-2, 4}};
        p.outlinedPolygon(scrap, kRed, kInk, 2);
    }
    return img;
}

// A puffy ball of circles around a centre, as a mask grown by `grow`.
Mask puffs(Vec2 c, float r, int count, float puff, std::uint32_t seed, float grow, PixelRect clip) {
    // Seeded anew on each call, so calls that differ only in `grow` put every puff in the same
    // place. The explosion relies on this to lay a rim and a glow exactly around its cloud.
    Random rnd(seed);
    Edge e;
    e.grow = grow;
    // The puffs' centres lie 0.55 to 0.7 r from the middle, thus on or within this core of 0.7 r,
    // so no hole can open between them.
    Mask m = circle(c, r * 0.7f, e, clip);
    for (int i = 0; i < count; ++i) {
        // The jitter is at most 0.3 of a step. With 12 puffs a step is 30 degrees, so each strays
        // up to 9 and neighbours stay at least 12 apart.
        const float a = (i + rnd.range(-0.3f, 0.3f)) * 2 * kPi / count;
        const Vec2 q = c + Vec2{std::cos(a), std::sin(a)} * r * rnd.range(0.55f, 0.7f);
        m = Mask::unite(m, circle(q, puff * rnd.range(0.8f, 1.15f), e, clip));
    }
    return m;
}

// Layers go from back to front: smoke, streaks, fire, highlights, debris. Smoke, streaks and
// debris draw from one generator in turn, so a change in the number of draws in an early loop also
// rearranges the later ones; the fire has seeds of its own.
Image explosion() {
    Image img = worldImage(3, 3);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.52f};
    const float r = s * 0.5f - 16;
    const PixelRect all = p.bounds();
    // Smoke behind, heavier above.
    Random rnd(101);
    for (int i = 0; i < 11; ++i) {
        const float a = (i * 360.0f / 11 + rnd.range(-12, 12)) * kDegToRad;
        // y grows downward, so this is 1 straight up and 0 over the whole lower half. A puff at
        // the top reaches 0.82 r + 0.3 r = 1.12 r from the centre, one at the bottom 0.7 r + 0.2 r
        // = 0.9 r.
        const float up = std::max(0.0f, -std::sin(a));
        const Vec2 q = c + Vec2{std::cos(a), std::sin(a)} * r * (0.7f + 0.12f * up);
        p.circle(q, r * (0.2f + 0.1f * up), hex(0x4a3a42, 0.75f), Edge{5});
    }
    // Streaks flying out.
    for (int i = 0; i < 12; ++i) {
        const float a = (i * 30 + 15 + rnd.range(-8, 8)) * kDegToRad;
        const Vec2 d{std::cos(a), std::sin(a)};
        // The orange cloud reaches at most 0.93 r and is painted later, so it hides the inner ends
        // of the streaks.
        p.line(c + d * r * 0.7f, c + d * r * rnd.range(0.92f, 1.0f), 5, hex(0xffd24a, 0.9f));
    }
    // Fire: a dark red rim, an orange cloud, a yellow heart and a white core.
    p.glow(puffs(c, r * 0.9f, 12, r * 0.26f, 7, 0, all), 14, hex(0xff5a00), 0.7f);
    // Same radius, count and seed as the orange cloud on top, but grown by 5, so the red remains
    // as an even rim. These arguments must change together in all three calls, the glow included.
    p.fill(puffs(c, r * 0.9f, 12, r * 0.26f, 7, 5, all), hex(0xb8241a));
    p.fill(puffs(c, r * 0.9f, 12, r * 0.26f, 7, 0, all),
           Paint::radial(c, r * 0.95f, hex(0xffa020), hex(0xf04a18)));
    p.fill(puffs(c, r * 0.62f, 9, r * 0.2f, 9, 0, all),
           Paint::radial(c, r * 0.65f, hex(0xfff07a), hex(0xffb02a)));
    p.polygon(starPoints(c, r * 0.42f, r * 0.24f, 8, -10), hex(0xfffbe6));
    p.circle(c, r * 0.22f, kWhite, Edge{8});
    // Highlights on the upper puffs.
    for (const float a : {-130.0f, -95.0f, -60.0f}) {
        const Vec2 q = c + rotate({r * 0.6f, 0}, a);
        p.circle(q, r * 0.07f, withAlpha(kWhite, 0.45f), Edge{4});
    }
    // Debris.
    for (int i = 0; i < 8; ++i) {
        const float a = rnd.range(0, 2 * kPi);
        const Vec2 q = c + Vec2{std::cos(a), std::sin(a)} * r * rnd.range(0.8f, 0.97f);
        const float k = rnd.range(3, 6);
        p.polygon({q + Vec2{-k, -k * 0.5f}, q + Vec2{k * 0.6f, -k}, q + Vec2{k, k * 0.7f},
                   q + Vec2{-k * 0.4f, k}},
                  hex(0x3a2a2a));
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
    // The three circles become one mask before the fill because the paint is translucent: filled
    // one by one, they would show denser patches where they overlap.
    const Mask puff = Mask::unite(
        Mask::unite(circle(c + Vec2{-7, 3}, 11, Edge{3}), circle(c + Vec2{8, 4}, 10, Edge{3})),
        circle(c + Vec2{0, -5}, 12, Edge{3}));
    p.fill(puff,
           Paint::linear({0, c.y - 17}, {0, c.y + 15}, hex(0xf2eef0, 0.85f), hex(0x9a929a, 0.75f)));
    return img;
}

}  // namespace

// The groups of pictures are painted on several threads at once, so the painters above must keep
// their state, random generators included, in locals.
void registerEffectPictures(PictureLibrary& lib) {
    addWorld(lib, "Dot", dot());                         // 0.3 across
    addWorld(lib, "TouchMarker", touchMarker());         // 0.8 across
    addWorld(lib, "PowerBar", powerBar(), {0, 0.5f});    // 2 x 0.2, pivot at the left middle
    addWorld(lib, "PowerFrame", powerFrame());           // 2 x 0.36
    // With the pivot at the left middle, stretching the fill sideways keeps its left end in place
    // and moves only the right one.
    addWorld(lib, "PowerFill", powerFill(), {0, 0.5f});  // 1.84 x 0.2, pivot at the left middle
    addWorld(lib, "AimArrow", aimArrow());               // 0.6 x 0.6, points +x
    addWorld(lib, "Blood", blood());                     // 0.2 across
    addWorld(lib, "Pop", pop());                         // 1 across
    addWorld(lib, "Explosion", explosion());             // 3 across
    addWorld(lib, "Spark", spark());                     // 0.2 across
    addWorld(lib, "Smoke", smoke());                     // 0.6 across
}

}  // namespace rb::art
