// What the archer shoots: arrows, knives, bombs and balloons. Everything that
// flies points along +x.
#include <cmath>

#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

// Strokes are centred on the path, so half of this, 1.5 pixels, falls outside the shape.
constexpr float kThinOutline = 3;

// The tone drops quickly between 0.45 and 0.55 of the height, which reads as a ridge along the
// middle of the metal. The stops run from y0 to y1, so callers pass the top and bottom of the
// part.
Paint steel(float y0, float y1) {
    return Paint::linear(
        {0, y0}, {0, y1},
        {{0, hex(0xf4f8fb)}, {0.45f, kSteel}, {0.55f, kSteelDark}, {1, hex(0x9aa8b5)}});
}

Image arrow() {
    // This comes to 120 x 21 pixels, with the middle line m at 10.5.
    Image img = worldImage(1.5f, 0.26f);
    Painter p(img);
    const float w = img.width, h = img.height, m = h * 0.5f;
    // Feathers, top and bottom, swept back.
    for (const float side : {-1.0f, 1.0f}) {
        // Side -1 is the upper feather, as y runs down. Its outer edge lies at y = 2, so the
        // outline's outer half still fits in the picture.
        const std::vector<Vec2> f{{4, m + side * (m - 2)},
                                  {13, m + side * (m - 2)},
                                  {34, m + side * 1.5f},
                                  {9, m + side * 1.5f}};
        p.outlinedPolygon(f, side < 0 ? kHeadband : shade(kHeadband, -0.15f), kInk, kThinOutline);
        p.line({12, m + side * (m - 4)}, {26, m + side * 2.5f}, 1.6f, withAlpha(kWhite, 0.7f));
    }
    // Shaft.
    p.line({3, m}, {w - 20, m}, 6.5f, kInk);
    // The 3.2 wide wood over the 6.5 wide ink leaves a rim of 1.65 pixels on each side.
    p.line({4, m}, {w - 20, m}, 3.2f, Paint::linear({0, m - 2}, {0, m + 2}, kWoodLight, kWoodDark));
    // Nock.
    p.fill(roundRect({5, m}, {3, 3.5f}, 1.5f), kInk);
    // Head: a steel point.
    const std::vector<Vec2> tip{{w - 2, m}, {w - 22, m - 7.5f}, {w - 18, m}, {w - 22, m + 7.5f}};
    // Drawn after the shaft to cover its round end. The third point is a notch in the back, so the
    // shape is not convex.
    p.polygon(tip, steel(m - 7, m + 7));
    p.polyline(tip, kThinOutline, kInk, true);
    p.line({w - 19, m - 1}, {w - 6, m - 0.5f}, 1.3f, withAlpha(kWhite, 0.8f));
    return img;
}

Image knife(bool ultra) {
    Image img = ultra ? worldImage(1.3f, 0.4f) : worldImage(1.0f, 0.26f);
    Painter p(img);
    const float w = img.width, h = img.height, m = h * 0.5f;
    const float handleEnd = ultra ? w * 0.3f : w * 0.34f;
    // The ultra blade stops 6 pixels short of the edge rather than 2, which leaves some room for
    // its glow.
    const float tipX = ultra ? w - 6 : w - 2;
    const float bh = ultra ? 5.5f : 6.0f;  // blade half height
    // The back runs straight and drops to the tip over the last 22 pixels, while the belly rises
    // over the last 14. The tip sits half a pixel below the middle.
    const std::vector<Vec2> blade{{handleEnd, m - bh},
                                  {tipX - 22, m - bh},
                                  {tipX, m + 0.5f},
                                  {tipX - 14, m + bh},
                                  {handleEnd, m + bh}};
    const Color ink = ultra ? hex(0x0b2a5a) : kInk;
    if (ultra) {
        // A cold blue aura around the blade.
        const Mask bladeMask = polygon(blade, p.bounds());
        // Both glows must come before the blade or they would tint it. The wide one goes first,
        // and the narrow, paler one brightens the rim on top.
        p.glow(bladeMask, 14, hex(0x2fb8ff), 1.6f);
        p.glow(bladeMask, 6, hex(0x9fe8ff), 1.2f);
    }
    // Blade.
    p.polygon(blade,
              ultra ? Paint::linear({0, m - bh}, {0, m + bh},
                                    {{0, hex(0xe8fbff)}, {0.5f, hex(0x7fd8ff)}, {1, hex(0x2a86e0)}})
                    : steel(m - bh, m + bh));
    p.polyline(blade, kThinOutline, ink, true);
    p.line({handleEnd + 4, m - 1}, {tipX - 18, m - 1}, 1.5f,
           withAlpha(kWhite, ultra ? 0.95f : 0.7f));
    // Guard.
    p.fill(roundRect({handleEnd, m}, {3.5f, bh + 4}, 2), ink);
    // Nearly 2 pixels smaller than the ink on every side, which leaves the outline.
    p.fill(roundRect({handleEnd, m}, {1.8f, bh + 2.2f}, 1), ultra ? hex(0x5ad0ff) : kGold);
    // Handle with wraps and a pommel.
    const float hx0 = ultra ? 12 : 6;
    // Centred between hx0 and the guard. The plain knife has hx0 = 6 and handleEnd = 27.2, so the
    // centre is at 16.6 and the half length is 10.6.
    p.fill(roundRect({(hx0 + handleEnd) * 0.5f, m}, {(handleEnd - hx0) * 0.5f, 5.5f}, 4), ink);
    p.fill(roundRect({(hx0 + handleEnd) * 0.5f, m}, {(handleEnd - hx0) * 0.5f - 2, 3.5f}, 2.5f),
           ultra ? Paint(hex(0x203a70))
                 : Paint::linear({0, m - 3}, {0, m + 3}, kLeather, kLeatherDark));
    // The limit keeps the slanted wraps clear of the guard. The plain knife gets them at x = 11,
    // 16 and 21, the ultra one at 17, 22 and 27.
    for (float x = hx0 + 5; x < handleEnd - 3; x += 5)
        p.line({x, m - 3}, {x + 2, m + 3}, 1.2f, withAlpha(kInk, 0.6f));
    // Drawn last so that it covers the end of the handle.
    p.circle({hx0, m}, 4.5f, ink);
    p.circle({hx0, m}, 2.6f, ultra ? hex(0x7fe6ff) : kGold);
    return img;
}

// Sphere centre at the picture's centre; the fuse rises to the upper right.
Image bomb(bool lit) {
    Image img = worldImage(1.0f, 1.0f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    // The fill radius is 28 - 2 = 26 and the outline reaches 30, so the middle of the outline lies
    // at 28 pixels, the 0.35 units asked for.
    const float r = px(0.35f) - kOutline * 0.5f;
    // At about 0.88 of the radius, up and to the right, so the cap overlaps the ball's rim.
    const Vec2 cap = c + Vec2{r * 0.62f, -r * 0.62f};
    // Fuse.
    // A curved fuse; a burning one has burnt down a third of the way.
    std::vector<Vec2> fuse;
    const float end = lit ? 0.65f : 1.0f;
    // Thirteen points on a quadratic curve from the cap through the pull of ctrl towards b. The
    // last one lies at t = end, so a lit fuse stops early on the same curve and its flame can
    // start from the final point.
    for (int i = 0; i <= 12; ++i) {
        const float t = end * i / 12;
        const Vec2 a = cap, ctrl = cap + Vec2{1, -17}, b = cap + Vec2{13, -16};
        fuse.push_back(a * ((1 - t) * (1 - t)) + ctrl * (2 * t * (1 - t)) + b * (t * t));
    }
    // The fuse goes under the body and the cap, which hide its lower end.
    p.polyline(fuse, 6.5f, kInk);
    p.polyline(fuse, 3.2f, hex(0xd8b98a));
    // Body.
    const auto body = [&](Edge e) { return circle(c, r, e); };
    // inked calls body twice, first grown by the outline width for the ink, then plain for the
    // gradient.
    inked(p, body,
          Paint::radial(c - Vec2{r * 0.35f, r * 0.4f}, r * 1.45f,
                        {{0, hex(0x6a6a80)}, {0.45f, hex(0x33334a)}, {1, hex(0x16161f)}}));
    highlight(p, c - Vec2{r * 0.38f, r * 0.42f}, r * 0.3f, r * 0.17f, 0.75f, -40);
    p.circle(c + Vec2{-r * 0.6f, -r * 0.1f}, r * 0.07f, withAlpha(kWhite, 0.5f));
    // Cap where the fuse goes in.
    p.fill(roundRect(cap, {7.5f, 5.5f}, 2, 45), kInk);
    // At 45 degrees the long side runs across the line from the ball's centre to the cap, so the
    // cap sits flat on the rim.
    p.fill(roundRect(cap, {5.5f, 3.5f}, 1.5f, 45),
           Paint::linear(cap - Vec2{0, 4}, cap + Vec2{0, 4}, kSteel, kSteelDark));
    if (lit) {
        const Vec2 tip = fuse.back();
        p.glow(circle(tip, 5, {}, p.bounds()), 14, hex(0xff8a00), 1.8f);
        // Flame layers shrink from 13 to 8.5 to 3 pixels. The stars differ in tip count and
        // starting angle, so their points do not line up.
        p.polygon(starPoints(tip, 13, 4, 9, -10), hex(0xff9800));
        p.polygon(starPoints(tip, 8.5f, 3, 7, 15), hex(0xffe066));
        p.circle(tip, 3, kWhite);
    }
    return img;
}

Image balloon() {
    Image img = worldImage(0.8f, 1.0f);
    Painter p(img);
    const float w = img.width;
    const Vec2 c{w * 0.5f, 34};
    // For the 64 pixel wide picture rx is 27, so the outline reaches 31 from the centre and leaves
    // 1 pixel free at each side.
    const float rx = w * 0.5f - kOutline - 1, ry = 30;
    // Knot.
    const std::vector<Vec2> knot{
        {c.x, c.y + ry - 2}, {c.x + 6, c.y + ry + 8}, {c.x - 6, c.y + ry + 8}};
    // The knot comes before the body, whose outline then covers the knot's top point.
    p.outlinedPolygon(knot, shade(kRed, -0.2f), kInk, kThinOutline);
    p.polyline({{c.x, c.y + ry + 9}, {c.x - 2, c.y + ry + 12}, {c.x + 1, c.y + ry + 15}}, 2.5f,
               kInk);
    // A balloon is a little narrower at the bottom: two ellipses blended.
    const auto body = [&](Edge e) {
        // The second ellipse is narrower and ends at y = 65.5 against 64 for the first, so it
        // draws the bottom out slightly towards the knot.
        return Mask::unite(ellipse(c, rx, ry, 0, e),
                           ellipse(c + Vec2{0, 6}, rx * 0.7f, ry * 0.85f, 0, e));
    };
    inked(p, body,
          Paint::radial(c - Vec2{rx * 0.35f, ry * 0.4f}, ry * 1.6f,
                        {{0, hex(0xff8a8a)}, {0.35f, hex(0xf03a3a)}, {1, hex(0xa8142a)}}));
    // Keeps the highlights inside the coloured area and off the ink. The pop below must match it,
    // or later fills would stay clipped.
    p.pushClip(body(Edge{}));
    highlight(p, c - Vec2{rx * 0.4f, ry * 0.38f}, rx * 0.22f, ry * 0.32f, 0.8f, 20);
    p.circle(c + Vec2{-rx * 0.05f, -ry * 0.72f}, 2.5f, withAlpha(kWhite, 0.7f));
    p.popClip();
    return img;
}

Image balloonString() {
    Image img = worldImage(0.08f, 1.5f);
    Painter p(img);
    const float w = img.width, h = img.height;
    std::vector<Vec2> pts;
    for (int i = 0; i <= 30; ++i) {
        const float t = i / 30.0f;
        // The sine makes two full waves and is zero at both ends, so the string starts and
        // finishes on the middle line. At 6 pixels wide the swing is only 1 pixel each way, which
        // leaves room for the stroke.
        pts.push_back({w * 0.5f + std::sin(t * kPi * 4) * (w * 0.5f - 2.0f), 1.5f + t * (h - 3)});
    }
    p.polyline(pts, 2.2f, hex(0x4a4050));
    return img;
}

}  // namespace

// All of these keep the default pivot at the picture's centre. Bomb and BombLit share their size
// and ball position, so swapping one for the other does not move the ball.
void registerShotPictures(PictureLibrary& lib) {
    addWorld(lib, "Arrow", arrow());                  // 1.5 x 0.26, point at +x
    addWorld(lib, "UltraKnife", knife(true));         // 1.3 x 0.4 with its glow, blade 1.2 long, +x
    addWorld(lib, "Knife", knife(false));             // 1.0 x 0.26, point at +x
    addWorld(lib, "Bomb", bomb(false));               // 1.0 x 1.0, ball 0.7 across at the centre
    addWorld(lib, "BombLit", bomb(true));             // 1.0 x 1.0, as Bomb with a burning fuse
    addWorld(lib, "Balloon", balloon());              // 0.8 x 1.0, knot at the bottom
    addWorld(lib, "BalloonString", balloonString());  // 0.08 x 1.5
}

}  // namespace rb::art
