// Level objects that do something: ropes, spike balls, doors, buttons, portals
// and their switch, relaunchers, extra arrows, water and the fruit targets.
#include <cmath>

#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

// The size is given in world units and the canvas size read back in pixels, so proportions follow
// the image while margins and line widths are fixed pixel counts.
Image ropeLink() {
    Image img = worldImage(0.3f, 0.12f);
    Painter p(img);
    const float w = img.width, h = img.height, m = h * 0.5f;
    // The capsule's radius comes to m - 3, and its end centres lie m from the canvas ends, so the
    // body stays 3 px clear all round. The ink of width 2 needs that room.
    const float r = m - 1;
    // The shape is a function of its edge, so that the inked drawing and the plain clip below use
    // the same geometry and can't drift apart.
    const auto shape = [&](Edge e) { return capsule({r + 1, m}, {w - r - 1, m}, r - 2, e); };
    inked(p, shape, Paint::linear({0, 1}, {0, h - 1}, hex(0xe8c590), hex(0xa8773e)), 2);
    p.pushClip(shape(Edge{}));
    // Twisted strands.
    for (float x = -4; x < w + 4; x += 5)
        p.line({x, h}, {x + 5, 0}, 1.4f, withAlpha(hex(0x7a5128), 0.8f));
    p.popClip();
    return img;
}

// A length of twisted rope, seamless along x so a line can repeat it: the
// strands lean one way and meet themselves across the tile's ends.
Image ropeStrip() {
    Image img(40, 16);
    Painter p(img);
    const float w = img.width, h = img.height;
    // Ink fills the full height and the rope covers y = 2.5 to 13.5, which leaves a dark line
    // above and below. The two ends get no ink, since it would show as a bar at each repeat.
    p.fill(rect(0, 0, w, h), kInk);
    p.fill(rect(0, 2.5f, w, h - 2.5f),
           Paint::linear({0, 2.5f}, {0, h - 2.5f},
                         {{0, hex(0xf0d29a)}, {0.45f, hex(0xd6a860)}, {1, hex(0x8e6230)}}));
    p.pushClip(rect(0, 2.5f, w, h - 2.5f));
    // Strand grooves every 10 px (four per tile), each with a lit edge.
    for (float x = -20; x < w + 20; x += 10) {
        // The width has to stay a multiple of the 10 px step. The lit edge that starts from x = 30
        // leaves the tile at 41.2, and the one from x = -10 enters at 1.2, so the strand continues
        // across the joint. That is also why the loop starts and ends 20 px outside the tile.
        p.line({x, h}, {x + 9, 0}, 2.2f, withAlpha(hex(0x6a4520), 0.85f));
        p.line({x + 2.2f, h}, {x + 11.2f, 0}, 1.2f, withAlpha(hex(0xfff0cc), 0.55f));
    }
    p.popClip();
    return img;
}

// Where a rope hangs from: a steel plate bolted on, with a ring below it.
Image ropeHook() {
    Image img = worldImage(0.8f, 0.6f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const Vec2 plate{w * 0.5f, h * 0.3f};
    // The half width stops 5 px short of the canvas side to leave space for the ink.
    const auto shape = [&](Edge e) { return roundRect(plate, {w * 0.5f - 5, h * 0.22f}, 5, 0, e); };
    inked(p, shape, Paint::linear({0, plate.y - 10}, {0, plate.y + 10}, kSteel, kSteelDark));
    for (const float x : {w * 0.2f, w * 0.8f}) {
        p.circle({x, plate.y}, 3.5f, kInk);
        p.circle({x - 0.7f, plate.y - 0.7f}, 1.8f, withAlpha(kWhite, 0.8f));
    }
    const Vec2 ring{w * 0.5f, h * 0.72f};
    // An ink ring 8 wide lies under a steel one 4 wide on the same radius, leaving 2 px of ink on
    // both the inner and the outer side.
    p.circle(ring, 9, kInk, Edge{1, 8});
    p.circle(ring, 9, Paint::linear(ring - Vec2{9, 9}, ring + Vec2{9, 9}, kSteel, kSteelDark),
             Edge{1, 4});
    return img;
}

Image spikeBall() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    // The tips stop 2.5 px before the canvas edge because their 3 px outline is drawn around them
    // and needs the space.
    const float tip = s * 0.5f - 2.5f, base = s * 0.3f;
    // Spikes, each a shaded steel cone.
    constexpr int kSpikes = 10;
    for (int i = 0; i < kSpikes; ++i) {
        // Spikes are 36 degrees apart. The -90 makes the first point straight up, as y grows
        // downwards here.
        const float a = (i * 360.0f / kSpikes - 90) * kDegToRad;
        // The second vector is the first turned by a quarter turn. For the spike pointing up, d is
        // (0, -1) and n is (1, 0), so adding and subtracting n gives the two foot corners.
        const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        // The feet lie 4 px inside the ball's radius. The ball is painted after the spikes and
        // covers them, so no gap shows where they meet.
        const std::vector<Vec2> spike{c + d * tip, c + d * (base - 4) + n * 8.5f,
                                      c + d * (base - 4) - n * 8.5f};
        p.polygon(spike, Paint::linear(c + n * 6, c - n * 6, hex(0xf2f5f8), hex(0x6b7683)));
        p.polyline(spike, 3, kInk, true);
    }
    // Ball.
    const auto ball = [&](Edge e) { return circle(c, base, e); };
    inked(p, ball,
          Paint::radial(c - Vec2{base * 0.35f, base * 0.4f}, base * 1.5f,
                        {{0, hex(0x7a6a88)}, {0.5f, hex(0x45384f)}, {1, hex(0x221a29)}}));
    highlight(p, c - Vec2{base * 0.35f, base * 0.42f}, base * 0.32f, base * 0.18f, 0.6f, -40);
    // A red warning band around the middle.
    p.pushClip(ball(Edge{}));
    // The ink band is 9 px high and the red one 5, which leaves 2 px of ink above and below. The
    // clip cuts both bands to the ball's curve.
    p.fill(roundRect(c, {base, 4.5f}, 0), kInk);
    p.fill(roundRect(c, {base, 2.5f}, 0), hex(0xe53935));
    p.popClip();
    p.circle(c, 4, kInk);
    p.circle(c, 2.2f, kSteel);
    return img;
}

Image doorWing() {
    Image img = worldImage(0.3f, 2);
    Painter p(img);
    const float w = img.width, h = img.height;
    const Vec2 c{w * 0.5f, h * 0.5f};
    // The outline plus half a pixel is kept free on each side, so the ink isn't cut off by the
    // canvas edge.
    const Vec2 half{w * 0.5f - kOutline - 0.5f, h * 0.5f - kOutline - 0.5f};
    const auto shape = [&](Edge e) { return roundRect(c, half, 4, 0, e); };
    inked(p, shape,
          Paint::linear({0, 0}, {w, 0},
                        {{0, hex(0xb8c4d0)}, {0.5f, hex(0x8796a6)}, {1, hex(0x5d6b7a)}}));
    const Mask inside = shape(Edge{});
    p.pushClip(inside);
    // Hazard ends.
    for (const float y : {14.0f, h - 14}) {
        p.fill(roundRect({c.x, y}, {w, 10}, 0), kInk);
        // A second clip inside the door's own holds the slanted bars to the band, 16 px high.
        // Popping it returns to the door's clip, which the panels below still need.
        p.pushClip(roundRect({c.x, y}, {w, 8}, 0));
        p.fill(roundRect({c.x, y}, {w, 8}, 0), kDanger);
        // The bars are 5 px thick, 10 px apart and rise 8 px across the door. The loop therefore
        // starts and ends well beyond the band, or its corners would miss a piece of a bar.
        for (float yy = y - 24; yy < y + 24; yy += 10)
            p.polygon({{0, yy}, {w, yy - 8}, {w, yy - 3}, {0, yy + 5}}, kInk);
        p.popClip();
    }
    // Panels with a groove and rivets.
    p.line({c.x, 30}, {c.x, h - 30}, 3, withAlpha(kInk, 0.5f));
    p.line({c.x + 2, 30}, {c.x + 2, h - 30}, 1.5f, withAlpha(kWhite, 0.35f));
    // Rivets start 34 px from the top in steps of 22. The inner test stops them at least 34 px
    // from the bottom too, whatever the height of the door.
    for (float y = 34; y < h - 30; y += 22)
        for (const float x : {6.0f, w - 6})
            if (y < h - 34) {
                p.circle({x, y}, 2.2f, withAlpha(kInk, 0.7f));
                p.circle({x - 0.5f, y - 0.5f}, 1.2f, withAlpha(kWhite, 0.6f));
            }
    shadeInside(p, inside, {2.5f, 0}, 0, withAlpha(kWhite, 0.3f));
    p.popClip();
    return img;
}

Image pressureButton() {
    Image img = worldImage(1, 0.3f);
    Painter p(img);
    const float w = img.width, h = img.height;
    // Red cap.
    const Vec2 cap{w * 0.5f, h * 0.5f + 1};
    // The cap is painted before the base plate, so the plate overlaps its lower edge and the cap
    // appears to sit in it.
    const auto top = [&](Edge e) { return roundRect(cap, {w * 0.32f, 7}, 6, 0, e); };
    inked(p, top, Paint::linear({0, cap.y - 7}, {0, cap.y + 7}, hex(0xff7a6b), hex(0xc62828)), 3);
    highlight(p, cap + Vec2{-w * 0.12f, -3}, w * 0.1f, 1.8f, 0.7f);
    // Base plate.
    const Vec2 base{w * 0.5f, h - 6};
    // The plate's numbers are repeated in pressureButtonDown. They must stay equal, or the plate
    // would jump when one picture replaces the other.
    const auto plate = [&](Edge e) { return roundRect(base, {w * 0.5f - 3.5f, 3.5f}, 3, 0, e); };
    inked(p, plate, Paint::linear({0, base.y - 3}, {0, base.y + 3}, kSteel, kSteelDark), 3);
    for (const float x : {8.0f, w - 8}) p.circle({x, base.y}, 1.5f, kInk);
    return img;
}

// Pressed: the cap sunk into its plate and lit green.
Image pressureButtonDown() {
    Image img = worldImage(1, 0.3f);
    Painter p(img);
    const float w = img.width, h = img.height;
    // The cap's centre is 11 px above the bottom and its half height 4 instead of 7, so it stands
    // out just a little above the plate, whose top is 9.5 px from the bottom.
    const Vec2 cap{w * 0.5f, h - 11};
    // The glow comes first so that it lies behind the cap and shows as a halo around it.
    p.glow(roundRect(cap, {w * 0.3f, 4}, 4, 0, Edge{}, p.bounds()), 6, hex(0x7dff6a), 0.9f);
    const auto top = [&](Edge e) { return roundRect(cap, {w * 0.32f, 4}, 4, 0, e); };
    inked(p, top, Paint::linear({0, cap.y - 4}, {0, cap.y + 4}, hex(0xb8ff9a), hex(0x3fae2a)), 3);
    const Vec2 base{w * 0.5f, h - 6};
    const auto plate = [&](Edge e) { return roundRect(base, {w * 0.5f - 3.5f, 3.5f}, 3, 0, e); };
    inked(p, plate, Paint::linear({0, base.y - 3}, {0, base.y + 3}, kSteel, kSteelDark), 3);
    for (const float x : {8.0f, w - 8}) p.circle({x, base.y}, 1.5f, kInk);
    return img;
}

// The colours of one portal of a pair.
struct PortalColors {
    // Core, middle and edge are the stops of the disc's gradient from the centre outwards. Each
    // spiral arm is a wide stroke in arm with a thin one in armLight on top. The rim runs through
    // rimDark, rimLight and rim, and glow is the halo behind it all.
    Color glow, core, middle, edge, arm, armLight, rimDark, rimLight, rim;
};
// The values are matched to the fields by position, so a new or moved field must be changed in
// both sets. The three disc colours carry their own alpha, which keeps the disc slightly
// see-through.
constexpr PortalColors kPortalIn{hex(0xb060ff),       hex(0x1a0830, 0.95f), hex(0x4a1a8a, 0.9f),
                                 hex(0x9a50ff, 0.8f), hex(0xc890ff),        hex(0xf4e8ff),
                                 hex(0x7a3ae0),       hex(0xd8a8ff),        hex(0x8a48f0)};
constexpr PortalColors kPortalOut{hex(0xff9a30),       hex(0x301204, 0.95f), hex(0x9a3a0a, 0.9f),
                                  hex(0xff8a2a, 0.8f), hex(0xffc070),        hex(0xfff2dc),
                                  hex(0xd8601a),       hex(0xffd49a),        hex(0xf07c24)};

// A swirl of bright arcs, or a dark stone ring when switched off.
Image portal(bool on, const PortalColors& k = kPortalIn) {
    Image img = worldImage(1.5f, 1.5f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.5f - 8;
    // The switched-off ring returns early and doesn't use the colours of k, so both portals of a
    // pair would look the same when off.
    if (!on) {
        p.circle(c, r - 6, withAlpha(hex(0x2a2238), 0.55f));
        // The edge is taken by value and its stroke replaced, so whatever edge a caller passes in,
        // it gets a ring 12 px wide and not a filled disc.
        const auto ring = [&](Edge e) {
            e.stroke = 12;
            return circle(c, r - 4, e);
        };
        inked(p, ring, stoneSpeckle(hex(0x8a8496), 81, 1.2f), 3.5f);
        shadeInside(p, ring(Edge{}), {3, 3}, 2, withAlpha(kWhite, 0.25f));
        for (int i = 0; i < 8; ++i) {
            const float a = (i * 45 + 22) * kDegToRad;
            // The joints run from r - 10 to r + 2, just the width of the ring: radius r - 4 with 6
            // px on each side.
            p.line(c + Vec2{std::cos(a), std::sin(a)} * (r - 10),
                   c + Vec2{std::cos(a), std::sin(a)} * (r + 2), 2, withAlpha(kInk, 0.6f));
        }
        return img;
    }
    p.glow(circle(c, r - 2, Edge{1, 10}, p.bounds()), 8, k.glow, 1.2f);
    p.circle(c, r - 4, Paint::radial(c, r, {{0, k.core}, {0.6f, k.middle}, {1, k.edge}}));
    // Spiral arms.
    for (int arm = 0; arm < 5; ++arm) {
        std::vector<Vec2> pts;
        for (int i = 0; i <= 30; ++i) {
            const float t = i / 30.0f;
            // Five arms start 72 degrees apart. Along each, the angle advances by 200 degrees
            // while the radius grows from 0.18 r to 0.96 r. Halfway along the first arm, t = 0.5
            // gives 100 degrees at 0.57 r.
            const float a = (arm * 72 + t * 200) * kDegToRad;
            const float rr = r * (0.18f + 0.78f * t);
            pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * rr);
        }
        p.polyline(pts, 5.5f, withAlpha(k.arm, 0.85f));
        p.polyline(pts, 2, withAlpha(k.armLight, 0.9f));
    }
    // Bright rim.
    p.circle(c, r - 1, kInk, Edge{1, 11});
    // The stops begin at 0.8 because the ring takes up just the outer part of the gradient;
    // starting from 0 would waste most of the colour change on the middle, where nothing is
    // painted.
    p.circle(c, r - 1,
             Paint::radial(c, r + 4, {{0.8f, k.rimDark}, {0.93f, k.rimLight}, {1, k.rim}}),
             Edge{1, 7});
    p.polyline(arcPoints(c, r - 1, r - 1, 200, 260, 10), 2.5f, withAlpha(kWhite, 0.8f));
    p.circle(c, r * 0.14f, withAlpha(kWhite, 0.85f), Edge{4});
    return img;
}

// A ball that rolls onto buttons: bright panels, so it reads as a toy, not a hazard.
Image ball() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.5f - kOutline - 1;
    const auto shape = [&](Edge e) { return circle(c, r, e); };
    // The white laid down here is the colour of the three gaps between the panels, so it has to
    // come before them.
    inked(p, shape, kWhite);
    p.pushClip(shape(Edge{}));
    // Three coloured panels meeting at the top left, like a beach ball's.
    const Vec2 pole = c + Vec2{-r * 0.3f, -r * 0.35f};
    const Color panels[] = {hex(0xf04848), hex(0x3aa0f0), hex(0xffc832)};
    for (int i = 0; i < 3; ++i) {
        // Each panel is 60 degrees wide in a step of 120: -20 to 40, 100 to 160 and 220 to 280
        // degrees.
        const float a0 = (i * 120 - 20) * kDegToRad, a1 = (i * 120 + 40) * kDegToRad;
        // The corners lie a full image width from the pole, so the straight far side is about 0.87
        // s away. The ball's edge is at most about 0.73 s from the pole, so each panel reaches
        // past it and the clip makes the round border.
        p.polygon({pole, pole + Vec2{std::cos(a0), std::sin(a0)} * s,
                   pole + Vec2{std::cos(a1), std::sin(a1)} * s},
                  panels[i]);
    }
    // The shading lies over the panels and is fully transparent up to 0.7 of its radius, then
    // darkens to ink at 0.35. With its centre at the upper left, the shade falls on the lower
    // right.
    p.fill(shape(Edge{}), Paint::radial(c - Vec2{r * 0.35f, r * 0.4f}, r * 1.8f,
                                        {{0, withAlpha(kWhite, 0)},
                                         {0.7f, withAlpha(kInk, 0)},
                                         {1, withAlpha(kInk, 0.35f)}}));
    highlight(p, c - Vec2{r * 0.4f, r * 0.45f}, r * 0.22f, r * 0.12f, 0.7f, -35);
    p.popClip();
    p.circle(pole, 3, withAlpha(kInk, 0.6f));
    return img;
}

// The switch that makes a portal appear: a glowing crystal an arrow can hit.
Image portalSwitch() {
    Image img = worldImage(1.5f, 1.5f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    // The corners go top, right, bottom, left. The facets below pick them by index, so this order
    // must hold. The side corners sit 0.08 s above the middle, which makes the lower point longer.
    const std::vector<Vec2> gem{c + Vec2{0, -s * 0.42f}, c + Vec2{s * 0.26f, -s * 0.08f},
                                c + Vec2{0, s * 0.42f}, c + Vec2{-s * 0.26f, -s * 0.08f}};
    // Using the entry portal's glow colour ties the crystal to the portal by sight, and a change
    // there carries over to here.
    p.glow(polygon(gem, p.bounds()), 12, kPortalIn.glow, 1.1f);
    // The outline is drawn before the fill, which then covers its inner half. Of the 9 px about
    // 4.5 remain, all outside the gem.
    p.polyline(gem, 9, kInk, true);
    p.polygon(gem, Paint::linear(gem[3], gem[1], hex(0xe2c8ff), hex(0x6a2ac8)));
    // Facets: a lit upper left, a dark lower right.
    p.polygon({gem[0], gem[1], c + Vec2{0, -s * 0.08f}}, withAlpha(kWhite, 0.35f));
    p.polygon({gem[2], gem[1], c + Vec2{0, -s * 0.08f}}, withAlpha(hex(0x2a0a5a), 0.35f));
    p.polyline({gem[3], c + Vec2{0, -s * 0.08f}, gem[1]}, 2.5f, withAlpha(kInk, 0.5f));
    p.line(c + Vec2{0, -s * 0.08f}, gem[2], 2.5f, withAlpha(kInk, 0.5f));
    highlight(p, c + Vec2{-s * 0.08f, -s * 0.2f}, s * 0.05f, s * 0.1f, 0.8f, 30);
    // Sparkles around it.
    for (const Vec2 at : {c + Vec2{s * 0.32f, -s * 0.3f}, c + Vec2{-s * 0.34f, s * 0.22f},
                          c + Vec2{s * 0.3f, s * 0.3f}})
        p.polygon(starPoints(at, 7, 2, 4), withAlpha(kWhite, 0.9f));
    return img;
}

// Water, seamless along x so that a scrolling texture can run it on forever.
Image water() {
    Image img = worldImage(2, 1);
    Painter p(img);
    const float w = img.width, h = img.height;
    // It must be a whole number, or the surface would step at the joint. With 2, the sine is 0 at
    // x = 0 and again at x = w, so both ends lie at y = 10.
    constexpr float kWaves = 2;  // whole waves across the tile
    const auto surface = [&](float x) { return 10 + 4 * std::sin(x / w * kWaves * 2 * kPi); };
    std::vector<Vec2> body;
    // The surface swings between y = 6 and 14. At i = 5 the sine is 1 and y is 14, a trough since
    // y grows downwards. The two bottom corners added afterwards close the body.
    for (int i = 0; i <= 40; ++i) body.push_back({w * i / 40, surface(w * i / 40)});
    body.push_back({w, h});
    body.push_back({0, h});
    p.polygon(body, Paint::linear({0, 6}, {0, h},
                                  {{0, hex(0x5fd0ff)}, {0.3f, hex(0x2a8fe0)}, {1, hex(0x154f9a)}}));
    // Leaves out the two bottom corners, so that the white line follows the surface only and draws
    // no vertical stroke at the tile's ends.
    std::vector<Vec2> crest(body.begin(), body.end() - 2);
    p.polyline(crest, 5, withAlpha(kWhite, 0.75f));
    // Light ripples under the surface, repeating with the tile.
    for (int i = 0; i < 4; ++i) {
        // The ripples start at 0.075, 0.325, 0.575 and 0.825 of the width, on two depths in turn.
        // The last one ends at 0.925, so none is cut by the joint.
        const float x = w * (i + 0.3f) / 4, y = h * (0.45f + 0.25f * (i % 2));
        p.line({x, y}, {x + w * 0.1f, y}, 3, withAlpha(kWhite, 0.25f));
    }
    return img;
}

Image relauncher() {
    Image img = worldImage(1.5f, 1.5f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    // The 9 px margin holds the outer half of the 12 px ink ring and a part of the glow.
    const float r = s * 0.5f - 9;
    const Color glowColor = hex(0x5dff8a);
    p.glow(circle(c, r, Edge{1, 8}, p.bounds()), 10, glowColor, 1.1f);
    p.circle(c, r - 3, Paint::radial(c, r, {{0, hex(0x2ae06a, 0.15f)}, {1, hex(0x2ae06a, 0.45f)}}));
    p.circle(c, r, kInk, Edge{1, 12});
    // The colour is 8 px wide on an ink ring of 12, both on radius r, so 2 px of ink show inside
    // and outside.
    p.circle(c, r,
             Paint::radial(c, r + 5,
                           {{0.8f, hex(0x1faa4a)}, {0.92f, hex(0xa8ffb8)}, {1, hex(0x23b050)}}),
             Edge{1, 8});
    // Chevrons pointing along +x.
    for (int i = 0; i < 3; ++i) {
        // The chevrons' centres lie at -18, -2 and 14 from the middle, and the last tip reaches
        // 21.
        const float x = c.x - 18 + i * 16;
        const std::vector<Vec2> chevron{{x - 7, c.y - 16}, {x + 7, c.y}, {x - 7, c.y + 16}};
        p.polyline(chevron, 11, kInk);
        // The share of green falls from 0.6 to 0.35 and then to none, so the chevrons brighten in
        // the direction they point.
        p.polyline(chevron, 6, i == 2 ? kWhite : mix(kWhite, glowColor, 0.6f - i * 0.25f));
    }
    p.polyline(arcPoints(c, r, r, 200, 255, 10), 2.5f, withAlpha(kWhite, 0.8f));
    return img;
}

// The digit 1 and a plus sign, as strokes.
void plusOne(Painter& p, Vec2 at, float size, Color fill) {
    const float t = size * 0.22f;
    // Both signs are drawn whole in ink and then whole in the fill colour. Finishing them stroke
    // by stroke would lay the ink of one stroke over the fill of the one it crosses. The extra 5
    // px give 2.5 px of ink on each side.
    const auto draw = [&](float width, Color c) {
        const Vec2 plus = at + Vec2{-size * 0.35f, 0};
        p.line(plus - Vec2{size * 0.25f, 0}, plus + Vec2{size * 0.25f, 0}, width, c);
        p.line(plus - Vec2{0, size * 0.25f}, plus + Vec2{0, size * 0.25f}, width, c);
        const Vec2 one = at + Vec2{size * 0.3f, 0};
        p.polyline({one + Vec2{-size * 0.15f, -size * 0.25f}, one + Vec2{0, -size * 0.42f},
                    one + Vec2{0, size * 0.42f}},
                   width, c);
    };
    draw(t + 5, kInk);
    draw(t, fill);
}

Image extraArrow() {
    Image img = worldImage(1.2f, 1.2f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.5f - kOutline - 1;
    p.glow(circle(c, r, {}, p.bounds()), 7, hex(0xfff08a), 0.8f);
    const auto badge = [&](Edge e) { return circle(c, r, e); };
    // The gold gradient starts at 0.8 because the blue disc, of radius r - 7, covers the middle
    // and just the outer ring of gold stays visible.
    inked(p, badge, Paint::radial(c, r, {{0.8f, kGold}, {1, kGoldDark}}));
    p.circle(c, r - 6, kInk, Edge{1, 2.5f});
    p.circle(c, r - 7,
             Paint::radial(c - Vec2{r * 0.3f, r * 0.3f}, r * 1.3f, hex(0x5ab8ff), hex(0x1a5fb8)));
    highlight(p, c - Vec2{r * 0.3f, r * 0.45f}, r * 0.42f, r * 0.2f, 0.35f, -20);
    // A small arrow across the badge.
    const Vec2 a = c + Vec2{-r * 0.55f, r * 0.25f}, b = c + Vec2{r * 0.45f, -r * 0.45f};
    // d is the unit vector from tail to tip and n its perpendicular. The head and the feathers are
    // laid out in these two directions, so they follow if a or b is moved. The points must differ,
    // since the length is a divisor.
    const Vec2 d = (b - a) / (b - a).length(), n{-d.y, d.x};
    p.line(a, b, 7, kInk);
    p.line(a, b, 3, kWoodLight);
    // The tip lies 9 px beyond b and the two back corners 3 px behind it, 6 px to each side, so
    // the head covers the end of the shaft.
    const std::vector<Vec2> head{b + d * 9, b - d * 3 + n * 6, b - d * 3 - n * 6};
    p.polygon(head, kSteel);
    p.polyline(head, 2.5f, kInk, true);
    for (const float side : {-1.0f, 1.0f}) {
        // The sign mirrors the feather across the shaft. It starts 1.5 px from the shaft's centre
        // line and leans backwards, its outer side lying 6 px nearer the tail than its inner one.
        const std::vector<Vec2> feather{a + n * side * 1.5f, a + n * side * 7 - d * 4,
                                        a + n * side * 7 + d * 8, a + n * side * 1.5f + d * 10};
        p.polygon(feather, kHeadband);
        p.polyline(feather, 2, kInk, true);
    }
    // Painted last, so that the sign stays readable where it meets the arrow.
    plusOne(p, c + Vec2{r * 0.22f, r * 0.45f}, r * 0.6f, kWhite);
    return img;
}

Image apple() {
    Image img = worldImage(0.7f, 0.7f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.55f};
    const float r = s * 0.38f;
    // Stem and leaf.
    p.line(c + Vec2{0, -r * 0.7f}, c + Vec2{2, -r - 6}, 6.5f, kInk);
    p.line(c + Vec2{0, -r * 0.7f}, c + Vec2{2, -r - 6}, 3, kLeather);
    const std::vector<Vec2> leaf{c + Vec2{3, -r - 2}, c + Vec2{10, -r - 10}, c + Vec2{19, -r - 7},
                                 c + Vec2{12, -r + 1}};
    p.outlinedPolygon(leaf, Paint::linear(leaf[0], leaf[2], kGrass, kGrassDark), kInk, 2.5f);
    const auto body = [&](Edge e) {
        // Joining the circles into one mask before inking gives a single outline around both;
        // inked one by one, they would show a line through the middle of the apple.
        return Mask::unite(circle(c + Vec2{-r * 0.32f, 0}, r * 0.78f, e),
                           circle(c + Vec2{r * 0.32f, 0}, r * 0.78f, e));
    };
    inked(p, body,
          Paint::radial(c - Vec2{r * 0.4f, r * 0.4f}, r * 1.6f,
                        {{0, hex(0xff7a6a)}, {0.4f, hex(0xe8262a)}, {1, hex(0x9a0f1e)}}),
          3.5f);
    // The clip keeps the highlight and the arc of the dimple from running over the outline.
    p.pushClip(body(Edge{}));
    highlight(p, c - Vec2{r * 0.45f, r * 0.3f}, r * 0.16f, r * 0.28f, 0.75f, 20);
    p.polyline(arcPoints(c + Vec2{0, -r * 0.95f}, r * 0.22f, r * 0.2f, 20, 160, 8), 2,
               withAlpha(hex(0x7a0a18), 0.6f));
    p.popClip();
    return img;
}

Image watermelon() {
    Image img = worldImage(0.7f, 0.7f);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float rx = s * 0.5f - 4.5f, ry = s * 0.42f;
    const auto body = [&](Edge e) { return ellipse(c, rx, ry, -15, e); };
    inked(p, body,
          Paint::radial(c - Vec2{rx * 0.3f, ry * 0.35f}, rx * 1.5f, hex(0x7ed957), hex(0x2f8a2a)),
          3.5f);
    p.pushClip(body(Edge{}));
    // Dark wavy stripes along the melon.
    for (int i = -3; i <= 3; ++i) {
        std::vector<Vec2> stripe;
        for (int k = 0; k <= 16; ++k) {
            const float t = -1 + k / 8.0f;
            // Seven stripes are 0.3 rx apart, and i shifts the phase of the sine so that
            // neighbours don't wave in step. For i = 0 and k = 8, t is 0 and the point falls on
            // the centre. The outer stripes reach past the melon's edge and are cut by the clip.
            const float x = c.x + i * rx * 0.3f + std::sin(t * 6 + i) * 1.5f;
            // Points are worked out for an upright melon around the origin, then turned by the
            // same -15 degrees as the body and moved to the centre. Changing the tilt means
            // changing it in the body, here and at the stalk.
            stripe.push_back(rotate(Vec2{x - c.x + t * 2, t * ry}, -15) + c);
        }
        p.polyline(stripe, 4.5f, withAlpha(hex(0x1d5e1f), 0.85f));
    }
    highlight(p, c - Vec2{rx * 0.35f, ry * 0.4f}, rx * 0.28f, ry * 0.14f, 0.55f, -25);
    p.popClip();
    // The stalk sits on the melon's right-hand tip, 2 px inwards, after the clip is gone so that
    // its outer part isn't cut off.
    p.circle(c + rotate(Vec2{rx - 2, 0}, -15), 2.5f, kLeather);
    return img;
}

}  // namespace

// Builds each picture once and files it under its name. The sizes noted on the right are in world
// units except for the rope, so they have to be kept in step with the worldImage call of each
// function.
void registerMechanismPictures(PictureLibrary& lib) {
    addWorld(lib, "RopeLink", ropeLink());                      // 0.3 x 0.12, along x
    addWorld(lib, "Rope", ropeStrip());                         // 40 x 16 px, repeats along x
    addWorld(lib, "RopeHook", ropeHook());                      // 0.8 x 0.6, ring at the bottom
    addWorld(lib, "SpikeBall", spikeBall());                    // 1 across, spike tips included
    addWorld(lib, "DoorWing", doorWing());                      // 0.3 x 2
    addWorld(lib, "PressureButton", pressureButton());          // 1 x 0.3, base at the bottom
    addWorld(lib, "PressureButtonDown", pressureButtonDown());  // pressed, same size
    addWorld(lib, "Portal", portal(true));                      // 1.5 across
    addWorld(lib, "PortalOff", portal(false));                  // 1.5 across
    // The exit shares all its geometry with the entry and differs only in the colour set passed
    // in.
    addWorld(lib, "PortalExit", portal(true, kPortalOut));      // the partner, 1.5 across
    addWorld(lib, "PortalSwitch", portalSwitch());              // 1.5 across
    addWorld(lib, "Water", water());                            // 2 x 1, repeats along x
    addWorld(lib, "Ball", ball());                              // 1 across
    addWorld(lib, "Relauncher", relauncher());                  // 1.5 across, chevrons point +x
    addWorld(lib, "ExtraArrow", extraArrow());                  // 1.2 across
    addWorld(lib, "Apple", apple());                            // 0.7 x 0.7
    addWorld(lib, "Watermelon", watermelon());                  // 0.7 x 0.7
}

}  // namespace rb::art
