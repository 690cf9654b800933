// Icons, stars, hearts and coins in canvas pixels. Symbol icons are white with
// a dark outline so they read on any button; object icons are in colour.
#include <cmath>

#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

// The bars cover x from 25 to 43 and from 53 to 71, which puts the gap of 10 pixels evenly about
// the middle of the picture at 48.
Image pauseIcon() {
    return symbolIcon([](float g) {
        return Mask::unite(roundRect({34, 48}, {9, 27}, 5, 0, grownEdge(g)),
                           roundRect({62, 48}, {9, 27}, 5, 0, grownEdge(g)));
    });
}

Image playIcon() {
    // The corners' x values average (34 + 74 + 34) / 3, about 47, so the triangle's weight rather
    // than its bounding box sits at the middle. Centred by its box it would look shifted to the
    // left.
    return symbolIcon([](float g) { return softPolygon({{34, 22}, {74, 48}, {34, 74}}, g); });
}

Image nextIcon() {
    return symbolIcon([](float g) {
        // The triangle ends at x 58 and the bar starts at 62. Both grow by g, so the gap of 4
        // narrows by 2 g in the grown shape.
        return Mask::unite(softPolygon({{24, 24}, {58, 48}, {24, 72}}, g),
                           roundRect({68, 48}, {6, 24}, 4, 0, grownEdge(g)));
    });
}

Image restartIcon() {
    return symbolIcon([](float g) {
        const Vec2 c{48, 50};
        // The arc runs through 280 degrees and leaves 80 open, centred on the top because y grows
        // downward.
        const auto arc = arcPoints(c, 24, 24, -50, 230, 28);
        const Vec2 end = arc.front();
        const Vec2 d = rotate({0, -1}, -50);  // tangent at the arc's start, heading backwards
        const Vec2 n{-d.y, d.x};
        // The head is 32 wide at its base on the arc's end and reaches 16 into the gap. It is
        // built from the tangent and its normal, so the angle given for the tangent has to match
        // the arc's start angle.
        const std::vector<Vec2> head{end + n * 16, end - n * 16, end + d * 16};
        // A line's width counts both sides, hence 2 g, whereas the polygon takes g as the growth
        // of each side. With a plain g the outline would be half as thick around the arc as around
        // the head.
        return Mask::unite(polyline(arc, 13 + 2 * g), softPolygon(head, g, 2));
    });
}

Image homeIcon() {
    return symbolIcon([](float g) {
        const Mask roof = softPolygon({{48, 16}, {82, 46}, {14, 46}}, g);
        const Mask body = roundRect({48, 60}, {22, 18}, 3, 0, grownEdge(g));
        const Mask house = Mask::unite(roof, body);
        // The grown shape stays solid. Only the white face loses the door, so the dark outline
        // shape behind it shows through the opening.
        if (g > 0) return house;
        // The door reaches down to y 79 and the body to 78, so the cut passes through the lower
        // edge and leaves no white sill.
        return Mask::subtract(house, roundRect({48, 68}, {7, 11}, 3));
    });
}

Image closeIcon() {
    return symbolIcon([](float g) {
        // The third argument is a radius, so the strokes are 18 thick. They cross at (48, 48), the
        // middle of the picture.
        return Mask::unite(capsule({27, 27}, {69, 69}, 9, grownEdge(g)),
                           capsule({69, 27}, {27, 69}, 9, grownEdge(g)));
    });
}

Image shareIcon() {
    return symbolIcon([](float g) {
        const Vec2 a{66, 26}, b{30, 48}, c{66, 70};
        Mask m = Mask::unite(capsule(a, b, 4.5f, grownEdge(g)), capsule(b, c, 4.5f, grownEdge(g)));
        // The discs of radius 12 cover the ends of the rods, which have a radius of 4.5.
        // Everything is united into one mask, so no seams show where the parts meet.
        for (const Vec2 q : {a, b, c}) m = Mask::unite(m, circle(q, 12, grownEdge(g)));
        return m;
    });
}

Image soundIcon() {
    return symbolIcon([](float g) {
        Mask m = softPolygon({{18, 38}, {32, 38}, {50, 22}, {50, 74}, {32, 58}, {18, 58}}, g, 3);
        // Both waves share the centre (52, 48). With a width of 7 they cover radii 10.5 to 17.5
        // and 23.5 to 30.5, which leaves 6 pixels between them; the outline takes g from each side
        // of that gap.
        m = Mask::unite(m, polyline(arcPoints({52, 48}, 14, 14, -45, 45, 10), 7 + 2 * g));
        m = Mask::unite(m, polyline(arcPoints({52, 48}, 27, 27, -48, 48, 14), 7 + 2 * g));
        return m;
    });
}

// A five-pointed star with rounded tips.
Mask starShape(Vec2 c, float r, float grow) {
    // The rounding is a fraction of the radius, so the star keeps its form at any size, while
    // `grow` is an absolute amount that the caller has to scale.
    return softPolygon(starPoints(c, r, r * 0.5f, 5), grow, r * 0.08f);
}

// All measures are fractions of the size, so the star looks alike at 96 and at 160; the ink rim o,
// for instance, is 4.3 and 7.2 pixels. The full and the empty star share the same outline, so one
// can take the other's place without a jump.
Image star(int size, bool full) {
    Image img(size, size);
    Painter p(img);
    const float s = size;
    const Vec2 c{s * 0.5f, s * 0.53f};
    const float r = s * 0.42f;
    const float o = s * 0.045f;
    p.shadow(starShape(c, r, o), {0, s * 0.03f}, s * 0.04f, withAlpha(kInk, full ? 0.35f : 0.2f));
    p.fill(starShape(c, r, o), kInk);
    const Mask body = starShape(c, r, 0);
    // The empty star ends here, after popping its own clip. Its inner shade has an offset opposite
    // to the full star's, so the shade falls on the opposite edge and the star looks hollow
    // instead of raised.
    if (!full) {
        p.fill(body, hex(0x5a5470));
        p.pushClip(body);
        shadeInside(p, body, {0, s * 0.05f}, 2, withAlpha(hex(0x0e0a16), 0.4f));
        p.popClip();
        return img;
    }
    p.fill(body, Paint::linear({0, c.y - r}, {0, c.y + r},
                               {{0, hex(0xfff07a)}, {0.45f, kGold}, {1, kGoldDark}}));
    p.pushClip(body);
    // The clip pushed above is still in force and keeps this inner glow and the shade within the
    // gold, off the ink rim.
    p.fill(starShape(c + Vec2{0, s * 0.02f}, r * 0.55f, 0), withAlpha(hex(0xfff6b0), 0.5f));
    shadeInside(p, body, {0, -s * 0.04f}, 2, withAlpha(hex(0xb86a00), 0.45f));
    p.popClip();
    highlight(p, c + Vec2{-r * 0.3f, -r * 0.3f}, r * 0.14f, r * 0.08f, 0.85f, -35);
    return img;
}

Mask heartShape(Vec2 c, float r, float grow) {
    const Edge e = grownEdge(grow);
    // Each lobe's centre is 0.48 r from the axis and its radius is 0.52 r: they overlap by 0.04 r
    // across the middle and reach exactly r at the sides.
    const Mask lobes = Mask::unite(circle(c + Vec2{-r * 0.48f, -r * 0.2f}, r * 0.52f, e),
                                   circle(c + Vec2{r * 0.48f, -r * 0.2f}, r * 0.52f, e));
    // The upper corners lie about 0.51 r from the nearer lobe's centre, just inside its radius of
    // 0.52 r, so the sides leave the lobes without a notch. All three parts grow by the same
    // amount, which keeps the outline even.
    const std::vector<Vec2> tip{c + Vec2{-r * 0.95f, 0}, c + Vec2{r * 0.95f, 0},
                                c + Vec2{0, r * 0.95f}};
    return Mask::unite(lobes, softPolygon(tip, grow, r * 0.06f));
}

Image heart(bool full) {
    Image img(96, 96);
    Painter p(img);
    const Vec2 c{48, 46};
    const float r = 38;
    p.shadow(heartShape(c, r, 5), {0, 3}, 4, withAlpha(kInk, 0.35f));
    // The ink shape is the body grown by 5. It has to come before the body, which covers all but
    // the rim.
    p.fill(heartShape(c, r, 5), kInk);
    const Mask body = heartShape(c, r, 0);
    if (full) {
        p.fill(body,
               Paint::radial(c - Vec2{12, 14}, 60,
                             {{0, hex(0xff8a9a)}, {0.45f, hex(0xf0304a)}, {1, hex(0xa0102a)}}));
        highlight(p, c + Vec2{-18, -16}, 9, 6, 0.8f, -30);
    } else {
        p.fill(body, hex(0x5a5470));
        p.pushClip(body);
        shadeInside(p, body, {0, 5}, 2, withAlpha(hex(0x0e0a16), 0.4f));
        p.popClip();
    }
    return img;
}

Image coin() {
    Image img(96, 96);
    Painter p(img);
    const Vec2 c{48, 47};
    const float r = 40;
    p.shadow(circle(c, r + 4, {}, p.bounds()), {0, 3}, 4, withAlpha(kInk, 0.35f));
    // This second ink disc lies 3 lower than the one under the face, which thickens the dark rim
    // at the bottom to 7.5 pixels against 4.5 at the top and gives the coin some depth.
    p.circle(c + Vec2{0, 3}, r + 4.5f, kInk);
    p.circle(c + Vec2{0, 3}, r, kGoldDark);
    p.circle(c, r + 4.5f, kInk);
    p.circle(c, r, Paint::linear({0, c.y - r}, {0, c.y + r}, hex(0xffe36a), hex(0xf0a010)));
    p.circle(c, r - 7, withAlpha(hex(0xb86a00), 0.8f), Edge{1, 3});
    // The gradient gets lighter downward, against the darkening one of the rim around it, so the
    // middle looks pressed in.
    p.circle(c, r - 8.5f, Paint::linear({0, c.y - r}, {0, c.y + r}, hex(0xffd030), hex(0xffe890)));
    p.fill(starShape(c, 19, 0), hex(0xe89a10));
    // The pale star is smaller than the dark one and 1.5 higher, so more of the dark shows below
    // it, like the shaded side of a relief.
    p.fill(starShape(c - Vec2{0, 1.5f}, 17, 0), hex(0xfff0a0));
    highlight(p, c + Vec2{-18, -20}, 9, 5, 0.8f, -40);
    return img;
}

Image highlightRing() {
    Image img(140, 140);
    Painter p(img);
    const Vec2 c{70, 70};
    // The circle of radius 58 leaves 12 pixels to the border for the wide soft band. The narrow
    // bright one follows the same radius on top of it.
    p.circle(c, 58, withAlpha(hex(0xffe45a), 0.8f), Edge{12, 10});
    p.circle(c, 58, hex(0xfff6b0), Edge{2, 6});
    return img;
}

// Object icons.
Image arrowIcon() {
    Image img(96, 96);
    Painter p(img);
    const Vec2 a{20, 76}, b{72, 24};
    // d is the unit vector from tail to head and n its normal. All parts are placed along these
    // two, so the arrow turns as a whole when a or b moves. The points must differ, or the
    // division is by zero.
    const Vec2 d = (b - a) / (b - a).length(), n{-d.y, d.x};
    p.shadow(capsule(a, b + d * 12, 8, {}, p.bounds()), {0, 4}, 5, withAlpha(kInk, 0.35f));
    // One feather on each side of the shaft, mirrored by the sign. They come before the shaft,
    // which then covers their inner edges.
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<Vec2> f{a + n * side * 2, a + n * side * 12 - d * 6,
                                  a + n * side * 12 + d * 12, a + n * side * 2 + d * 16};
        p.polygon(f, side < 0 ? kHeadband : shade(kHeadband, -0.15f));
        p.polyline(f, 4, kInk, true);
    }
    p.line(a - d * 4, b, 11, kInk);
    p.line(a - d * 3, b, 5, Paint::linear(a + n * 3, a - n * 3, kWoodLight, kWoodDark));
    // The barbs lie 2 behind b and the middle of the back 3 ahead of it, so the back of the head
    // is notched. The head is drawn last and hides the end of the shaft.
    const std::vector<Vec2> head{b + d * 20, b - d * 2 + n * 11, b + d * 3, b - d * 2 - n * 11};
    p.polygon(head, Paint::linear(b + n * 10, b - n * 10, hex(0xf4f8fb), kSteelDark));
    p.polyline(head, 4, kInk, true);
    return img;
}

Image bombIcon() {
    Image img(96, 96);
    Painter p(img);
    const Vec2 c{44, 54};
    const float r = 30;
    // The cap sits on the diagonal at 0.62 r each way, about 0.88 r from the centre, so it
    // straddles the edge of the ball.
    const Vec2 cap = c + Vec2{r * 0.62f, -r * 0.62f};
    p.shadow(circle(c, r + 4, {}, p.bounds()), {0, 4}, 5, withAlpha(kInk, 0.35f));
    // The fuse is drawn before the ball and the cap, so its lower end disappears beneath them. The
    // burst at the tip follows last because it has to cover the upper end.
    p.polyline({cap, cap + Vec2{6, -8}, cap + Vec2{12, -10}}, 9, kInk);
    p.polyline({cap, cap + Vec2{6, -8}, cap + Vec2{12, -10}}, 4.5f, hex(0xd8b98a));
    p.circle(c, r + 4.5f, kInk);
    p.circle(c, r,
             Paint::radial(c - Vec2{r * 0.35f, r * 0.4f}, r * 1.45f,
                           {{0, hex(0x6a6a80)}, {0.45f, hex(0x33334a)}, {1, hex(0x16161f)}}));
    highlight(p, c - Vec2{r * 0.38f, r * 0.42f}, r * 0.3f, r * 0.17f, 0.75f, -40);
    p.fill(roundRect(cap, {9, 7}, 2.5f, 45), kInk);
    p.fill(roundRect(cap, {6.5f, 4.5f}, 2, 45), kSteel);
    const Vec2 tip = cap + Vec2{13, -11};
    p.polygon(starPoints(tip, 12, 4.5f, 8, -10), hex(0xffa000));
    p.polygon(starPoints(tip, 7, 3, 6, 15), hex(0xfff4a0));
    return img;
}

Image balloonIcon() {
    Image img(96, 96);
    Painter p(img);
    const Vec2 c{48, 40};
    const float rx = 26, ry = 30;
    p.shadow(ellipse(c, rx + 4, ry + 4, 0, {}, p.bounds()), {0, 4}, 5, withAlpha(kInk, 0.35f));
    // The string starts at y 72, above the lower end of the balloon's ink at 74.5, and the balloon
    // is drawn later, so the join stays hidden.
    p.polyline({{48, 72}, {44, 80}, {50, 86}, {46, 93}}, 3, kInk);
    p.polygon({{48, 66}, {55, 76}, {41, 76}}, kInk);
    p.polygon({{48, 69}, {52, 74}, {44, 74}}, hex(0xb01a2a));
    p.ellipse(c, rx + 4.5f, ry + 4.5f, kInk);
    p.ellipse(c, rx, ry,
              Paint::radial(c - Vec2{rx * 0.35f, ry * 0.4f}, ry * 1.6f,
                            {{0, hex(0xff8a8a)}, {0.35f, hex(0xf03a3a)}, {1, hex(0xa8142a)}}));
    highlight(p, c - Vec2{rx * 0.4f, ry * 0.38f}, rx * 0.22f, ry * 0.3f, 0.8f, 20);
    return img;
}

Image knifeIcon() {
    Image img(96, 96);
    Painter p(img);
    const Vec2 a{22, 74}, b{76, 20};
    const Vec2 d = (b - a) / (b - a).length(), n{-d.y, d.x};
    const Vec2 guard = a + d * 20;
    // The two edges differ on purpose of shape: the +n side keeps its width of 8 until 6 before b,
    // the other tapers from 8 to 6, and both run to the point 8 beyond b.
    const std::vector<Vec2> blade{guard + n * 8, b - d * 6 + n * 8, b + d * 8, b - d * 2 - n * 6,
                                  guard - n * 8};
    // The glow has to come first, so that the blade covers its inner part and only the halo
    // outside remains.
    p.glow(polygon(blade, p.bounds()), 10, hex(0x2fb8ff), 1.5f);
    p.polygon(blade, Paint::linear(guard + n * 8, guard - n * 8, hex(0xe8fbff), hex(0x2a86e0)));
    p.polyline(blade, 4, hex(0x0b2a5a), true);
    p.line(guard + d * 4 + n * 2, b - d * 6 + n * 2, 2.5f, withAlpha(kWhite, 0.9f));
    p.line(guard + n * 14, guard - n * 14, 10, hex(0x0b2a5a));
    p.line(guard + n * 12, guard - n * 12, 5, hex(0x5ad0ff));
    // The grip is drawn after the crossguard and ends on its middle, so it overlaps the guard; the
    // round pommel at a then covers the other end.
    p.line(a, guard, 13, hex(0x0b2a5a));
    p.line(a, guard, 7, hex(0x28508f));
    p.circle(a, 7.5f, hex(0x0b2a5a));
    p.circle(a, 4, hex(0x7fe6ff));
    return img;
}

Image lockIcon() {
    Image img(96, 96);
    Painter p(img);
    const Vec2 c{48, 52};
    p.shadow(roundRect(c + Vec2{0, 10}, {30, 24}, 8, 0, {}, p.bounds()), {0, 4}, 5,
             withAlpha(kInk, 0.35f));
    // Angles 180 to 360 give the upper half, as y grows downward. The ends lie at y 44 while the
    // body's ink starts at 38, so the body drawn later covers them by 6 pixels.
    const auto shackle = arcPoints(c - Vec2{0, 8}, 18, 22, 180, 360, 18);
    p.polyline(shackle, 18, kInk);
    p.polyline(shackle, 8, Paint::linear({30, 0}, {66, 0}, hex(0xf0f4f8), kSteelDark));
    // Half sizes of 32 x 26 in ink and 27 x 21 in gold leave a rim of 5, the same as the
    // shackle's: (18 - 8) / 2.
    p.roundRect(c + Vec2{0, 12}, {32, 26}, 9, kInk);
    p.roundRect(c + Vec2{0, 12}, {27, 21}, 6,
                Paint::linear(c - Vec2{0, 10}, c + Vec2{0, 34}, hex(0xffe060), hex(0xe08a00)));
    p.roundRect(c + Vec2{0, 2}, {22, 5}, 4, withAlpha(kWhite, 0.4f));
    p.circle(c + Vec2{0, 10}, 6.5f, kInk);
    // The slot starts 2 below the centre of the round hole, well within its radius of 6.5, so the
    // two read as one keyhole.
    p.line(c + Vec2{0, 12}, c + Vec2{0, 24}, 6, kInk);
    return img;
}

Image starIcon() {
    return star(96, true);
}

}  // namespace

void registerIconPictures(PictureLibrary& lib) {
    addUi(lib, "IconPause", pauseIcon());       // 96 x 96
    addUi(lib, "IconPlay", playIcon());         // 96 x 96
    addUi(lib, "IconRestart", restartIcon());   // 96 x 96
    addUi(lib, "IconHome", homeIcon());         // 96 x 96
    addUi(lib, "IconNext", nextIcon());         // 96 x 96
    addUi(lib, "IconArrow", arrowIcon());       // 96 x 96
    addUi(lib, "IconBomb", bombIcon());         // 96 x 96
    addUi(lib, "IconBalloon", balloonIcon());   // 96 x 96
    addUi(lib, "IconKnife", knifeIcon());       // 96 x 96
    addUi(lib, "IconLock", lockIcon());         // 96 x 96
    addUi(lib, "IconClose", closeIcon());       // 96 x 96
    addUi(lib, "IconShare", shareIcon());       // 96 x 96
    addUi(lib, "IconStar", starIcon());         // 96 x 96
    addUi(lib, "IconSound", soundIcon());       // 96 x 96
    // Full and empty versions have equal sizes, for the stars as for the hearts, so a layout can
    // swap them without moving anything.
    addUi(lib, "StarFull", star(160, true));    // 160 x 160
    addUi(lib, "StarEmpty", star(160, false));  // 160 x 160
    addUi(lib, "HeartFull", heart(true));       // 96 x 96
    addUi(lib, "HeartEmpty", heart(false));     // 96 x 96
    addUi(lib, "Coin", coin());                 // 96 x 96
    addUi(lib, "Highlight", highlightRing());   // 140 x 140
}

}  // namespace rb::art
