// What levels are built of: crates, blocks, planks, wheels, platforms, walls,
// the ground and the level border.
#include <cmath>

#include "art/noise.h"
#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

// A box filling the picture with the outline inside it.
Mask boxShape(const Image& img, float radius, Edge e, float inset = 0) {
    const Vec2 c{img.width * 0.5f, img.height * 0.5f};
    // The half size shrinks by the outline's width and half a pixel more, which leaves room for
    // the outline within the picture.
    const float o = kOutline + 0.5f + inset;
    return roundRect(c, {img.width * 0.5f - o, img.height * 0.5f - o}, radius, 0, e);
}

// Light top edge, dark bottom edge inside a mask.
void bevel(Painter& p, const Mask& shape, float depth, float light = 0.35f, float dark = 0.3f) {
    shadeInside(p, shape, {0, depth}, 0, withAlpha(kWhite, light));
    shadeInside(p, shape, {0, -depth}, 0, withAlpha(kInk, dark));
}

// The ink disc is one unit larger and goes first, so it shows as a rim. The gradient's centre sits
// up and to the left by 0.4 r, so the steel looks lit from there.
void nail(Painter& p, Vec2 c, float r = 2.6f) {
    p.circle(c, r + 1, withAlpha(kInk, 0.9f));
    p.circle(c, r, Paint::radial(c - Vec2{r * 0.4f, r * 0.4f}, r * 1.6f, kSteel, kSteelDark));
}

Image woodCrate() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    // The shape is a function of its edge, so the outline and the clip mask below come from the
    // same geometry and cannot drift apart.
    const auto outer = [&](Edge e) { return boxShape(img, 5, e); };
    inked(p, outer, woodGrain(kWood, 11));
    const Mask inside = outer(Edge{});
    // The boards below are drawn longer than the picture; this clip cuts them at the box, rounded
    // corners included.
    p.pushClip(inside);
    // Boards behind the frame.
    for (const float y : {s * 0.39f, s * 0.61f})
        p.line({0, y}, {s, y}, 2.5f, withAlpha(kWoodDark, 0.9f));
    // The frame: four boards and a diagonal brace, each outlined.
    const float f = 12;
    const Paint frame = woodGrain(kWoodLight, 23);
    const auto board = [&](Vec2 a, Vec2 b, float width) {
        // Ink 5 wider than the board leaves a rim of 2.5 on each side once the wood covers the
        // middle.
        p.line(a, b, width + 5, kInk, Edge{1});
        p.line(a, b, width, frame);
        p.line(a + Vec2{0, -width * 0.3f}, b + Vec2{0, -width * 0.3f}, 1.5f,
               withAlpha(kWhite, 0.35f));
    };
    // The brace runs from lower left to upper right and is drawn before the frame, whose boards
    // then hide its ends.
    board({f * 0.5f + 4, s - f * 0.5f - 6}, {s - f * 0.5f - 4, f * 0.5f + 6}, f - 2);
    // The second argument is a half size, so a board with half width s overshoots both sides and
    // shows no end. With f = 12 the top board covers y from 3 to 15, and its ink reaches 2.5
    // further.
    p.fill(roundRect({s * 0.5f, f * 0.5f + 3}, {s, f * 0.5f + 2.5f}, 0), kInk);
    p.fill(roundRect({s * 0.5f, s - f * 0.5f - 3}, {s, f * 0.5f + 2.5f}, 0), kInk);
    p.fill(roundRect({s * 0.5f, f * 0.5f + 3}, {s, f * 0.5f}, 0), frame);
    p.fill(roundRect({s * 0.5f, s - f * 0.5f - 3}, {s, f * 0.5f}, 0), frame);
    // The upright boards come after the level ones, so their ink crosses them at the corners and
    // draws the joints.
    p.fill(roundRect({f * 0.5f + 3, s * 0.5f}, {f * 0.5f + 2.5f, s}, 0), kInk);
    p.fill(roundRect({s - f * 0.5f - 3, s * 0.5f}, {f * 0.5f + 2.5f, s}, 0), kInk);
    p.fill(roundRect({f * 0.5f + 3, s * 0.5f}, {f * 0.5f, s}, 0), woodGrain(kWoodLight, 29, true));
    p.fill(roundRect({s - f * 0.5f - 3, s * 0.5f}, {f * 0.5f, s}, 0),
           woodGrain(kWoodLight, 31, true));
    // The nails sit 9 in from the sides, where the centre lines of two boards cross.
    for (const float x : {f * 0.5f + 3, s - f * 0.5f - 3})
        for (const float y : {f * 0.5f + 3, s - f * 0.5f - 3}) nail(p, {x, y});
    // Last within the clip, so that the light and dark edges lie over the frame as well.
    bevel(p, inside, 2.5f, 0.3f, 0.25f);
    p.popClip();
    return img;
}

// Letters as thick strokes in a box (x0, y0)-(x0 + w, y0 + h).
void letterT(Painter& p, float x0, float y0, float w, float h, float t, const Paint& c) {
    // Half the stroke's width is added to y, so the bar's upper side lies on y0. The stem starts
    // on the bar's centre line, so the two overlap without a gap.
    p.line({x0, y0 + t * 0.5f}, {x0 + w, y0 + t * 0.5f}, t, c);
    p.line({x0 + w * 0.5f, y0 + t * 0.5f}, {x0 + w * 0.5f, y0 + h - t * 0.5f}, t, c);
}

void letterN(Painter& p, float x0, float y0, float w, float h, float t, const Paint& c) {
    const float a = x0 + t * 0.5f, b = x0 + w - t * 0.5f, top = y0 + t * 0.5f,
                bottom = y0 + h - t * 0.5f;
    // One stroke makes the letter: up the left side, down the diagonal, up the right side. The
    // insets by t / 2 keep both uprights within the box.
    p.polyline({{a, bottom}, {a, top}, {b, bottom}, {b, top}}, t, c);
}

Image tnt() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    const auto outer = [&](Edge e) { return boxShape(img, 5, e); };
    inked(p, outer,
          Paint::linear({0, 0}, {0, s},
                        {{0, hex(0xf2544a)}, {0.5f, hex(0xd62f2f)}, {1, hex(0x9c1b22)}}));
    const Mask inside = outer(Edge{});
    p.pushClip(inside);
    // Vertical board seams.
    for (const float x : {s * 0.34f, s * 0.66f})
        p.line({x, 0}, {x, s}, 2, withAlpha(hex(0x7a0f18), 0.6f));
    // Top and bottom hazard bands.
    for (const float y : {10.0f, s - 10}) {
        // Ink with half height 6.5 under a clip of 4.5 leaves a dark rim of 2 above and below the
        // band.
        p.fill(roundRect({s * 0.5f, y}, {s, 6.5f}, 0), kInk);
        p.pushClip(roundRect({s * 0.5f, y}, {s, 4.5f}, 0));
        p.fill(roundRect({s * 0.5f, y}, {s, 5}, 0), kDanger);
        // A stripe is 6 wide in a step of 12, so ink and band colour alternate evenly. The run
        // starts before 0 and ends past s because the slant would otherwise leave bare corners.
        for (float x = -10; x < s + 10; x += 12)
            p.polygon({{x, y - 6}, {x + 6, y - 6}, {x + 1, y + 6}, {x - 5, y + 6}}, kInk);
        // The band's clip is removed before the next band, which would otherwise be cut to this
        // one's area.
        p.popClip();
    }
    // Label plate.
    const Vec2 c{s * 0.5f, s * 0.5f};
    p.fill(roundRect(c, {s * 0.36f + 2.5f, s * 0.19f + 2.5f}, 4), kInk);
    p.fill(roundRect(c, {s * 0.36f, s * 0.19f}, 3),
           Paint::linear({0, c.y - 14}, {0, c.y + 14}, hex(0xfff6dc), hex(0xf0d9a8)));
    const float lh = s * 0.26f, lw = s * 0.18f, t = 5.5f, gap = 2.5f;
    // Centres three letters and two gaps. With s = 100, lw is 18 and the word is 59 wide, so x0 is
    // 20.5, which is 6.5 inside the plate's left side at 14.
    const float x0 = c.x - (lw * 3 + gap * 2) * 0.5f, y0 = c.y - lh * 0.5f;
    const Color letter = hex(0xb3121f);
    letterT(p, x0, y0, lw, lh, t, letter);
    letterN(p, x0 + lw + gap, y0, lw, lh, t, letter);
    letterT(p, x0 + 2 * (lw + gap), y0, lw, lh, t, letter);
    bevel(p, inside, 2.5f, 0.3f, 0.25f);
    highlight(p, {s * 0.22f, s * 0.3f}, 3, 8, 0.35f);
    p.popClip();
    return img;
}

Image stone() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    const auto outer = [&](Edge e) { return boxShape(img, 8, e); };
    inked(p, outer, stoneSpeckle(kStone, 5, 1.2f, img.width));
    const Mask inside = outer(Edge{});
    p.pushClip(inside);
    // Opposite offsets put light along the upper left and shadow along the lower right, which
    // makes the block look raised.
    shadeInside(p, inside, {5, 5}, 3, withAlpha(kWhite, 0.28f));
    shadeInside(p, inside, {-5, -5}, 3, withAlpha(hex(0x30343c), 0.35f));
    // A crack and a chip.
    p.polyline({{s * 0.62f, s * 0.1f},
                {s * 0.56f, s * 0.3f},
                {s * 0.66f, s * 0.42f},
                {s * 0.6f, s * 0.55f}},
               2.2f, withAlpha(hex(0x454a52), 0.8f));
    // Starts at the third point of the crack above, so it reads as a branch of it.
    p.polyline({{s * 0.66f, s * 0.42f}, {s * 0.78f, s * 0.47f}}, 1.8f,
               withAlpha(hex(0x454a52), 0.7f));
    p.circle({s * 0.28f, s * 0.7f}, 4, withAlpha(hex(0x6d737c), 0.5f), Edge{2});
    p.circle({s * 0.33f, s * 0.24f}, 3, withAlpha(kWhite, 0.25f), Edge{2});
    p.popClip();
    return img;
}

Image woodPlank() {
    Image img = worldImage(4, 0.4f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const auto outer = [&](Edge e) { return boxShape(img, 6, e); };
    inked(p, outer, woodGrain(kWood, 41, false, 1.6f));
    const Mask inside = outer(Edge{});
    p.pushClip(inside);
    bevel(p, inside, 3, 0.35f, 0.3f);
    // Two nails at each end, placed by fractions of the height so that they stay even about the
    // middle.
    for (const float x : {12.0f, w - 12}) {
        nail(p, {x, h * 0.32f}, 2.3f);
        nail(p, {x, h * 0.68f}, 2.3f);
    }
    p.popClip();
    return img;
}

Image wheel() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.5f - kOutline - 0.5f;
    // Iron tyre.
    const auto tyre = [&](Edge e) { return circle(c, r, e); };
    inked(p, tyre,
          Paint::radial(c, r, {{0.8f, hex(0x5a5f6a)}, {0.9f, hex(0x8a929e)}, {1, hex(0x4a4f58)}}));
    // Wooden felloe and spokes.
    const float ri = r - 7;
    // Wood is laid only between ri - 10 and ri - 2.5, so the outer 2.5 of this disc stays visible
    // as the line between tyre and wood.
    p.circle(c, ri, kInk);
    p.pushClip(Mask::subtract(circle(c, ri - 2.5f), circle(c, ri - 10)));
    p.fill(circle(c, ri), woodGrain(kWood, 53));
    p.popClip();
    p.circle(c, ri - 10, withAlpha(kInk, 1), Edge{1, 2.5f});
    p.pushClip(circle(c, ri - 10));
    p.fill(circle(c, ri), withAlpha(hex(0x3a2a20), 0.35f));
    p.popClip();
    for (int i = 0; i < 6; ++i) {
        // Spokes stand at 15, 75, 135 degrees and so on.
        const float a = (i * 60 + 15) * kDegToRad;
        const Vec2 d{std::cos(a), std::sin(a)};
        // Each spoke starts at 6, under the hub of radius 10 drawn later, and ends at ri - 6, on
        // the wooden ring, so neither end hangs free.
        p.line(c + d * 6, c + d * (ri - 6), 8.5f, kInk);
        p.line(c + d * 6, c + d * (ri - 6), 4.5f,
               Paint::linear(c - d * 5, c + d * ri, kWoodLight, kWood));
    }
    // Hub with a bolt.
    p.circle(c, 10, kInk);
    p.circle(c, 7.5f, Paint::radial(c - Vec2{3, 3}, 10, kSteel, kSteelDark));
    p.circle(c, 2.5f, kInk);
    // Rivets on the tyre, and a highlight.
    for (int i = 0; i < 8; ++i) {
        const float a = i * 45 * kDegToRad;
        // The tyre is 7 wide, so r - 3.5 is the middle of it.
        p.circle(c + Vec2{std::cos(a), std::sin(a)} * (r - 3.5f), 1.6f, withAlpha(kWhite, 0.55f));
    }
    p.polyline(arcPoints(c, r - 3.5f, r - 3.5f, 200, 250, 8), 2.5f, withAlpha(kWhite, 0.35f));
    return img;
}

// A stone slab with a grass top; nine-sliced so it stretches to any length.
Image platform() {
    Image img = worldImage(4, 0.5f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const auto outer = [&](Edge e) { return boxShape(img, 7, e); };
    inked(p, outer, Paint::linear({0, 0}, {0, h}, {{0, hex(0x8d8f9a)}, {1, hex(0x5e6170)}}));
    const Mask inside = outer(Edge{});
    p.pushClip(inside);
    // Slab seams low down, a darker underside.
    p.fill(roundRect({w * 0.5f, h - 6}, {w, 3}, 0), withAlpha(hex(0x3c3e4a), 0.5f));
    // Grass: a thick band with a scalloped lower edge.
    std::vector<Vec2> grass{{0, 0}, {w, 0}, {w, 14}};
    // Runs from right to left because the points before it end at the right side; the other way
    // round the polygon would cross itself. The edge stays between 10 and 18.
    for (float x = w; x >= 0; x -= 2)
        grass.push_back({x, 14 + 2.5f * std::sin(x * 0.25f) + 1.5f * std::sin(x * 0.11f)});
    p.polygon(grass, Paint::linear({0, 0}, {0, 18}, kGrass, kGrassDark));
    // Skips the two top corners and the point at (w, 14), so only the wavy edge gets a line and
    // not the sides.
    std::vector<Vec2> edge(grass.begin() + 3, grass.end());
    p.polyline(edge, 2.5f, shade(kGrassDark, -0.35f));
    p.line({0, 5}, {w, 5}, 2.5f, withAlpha(shade(kGrass, 0.45f), 0.8f));
    bevel(p, inside, 2, 0.2f, 0.3f);
    p.popClip();
    return img;
}

// Brick tile, repeating in both directions.
Image wall() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    // Mortar fills the picture to its sides, with no inset or outline, since tiles must meet
    // without a border.
    p.fill(roundRect({s * 0.5f, s * 0.5f}, {s * 0.5f, s * 0.5f}, 0), hex(0x5e4a48));
    const float bh = s / 4, bw = s / 2;
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col < 3; ++col) {
            // Odd rows shift by half a brick. Columns run from -1 to 2 so that bricks hanging over
            // the left and right sides are drawn too.
            const float x0 = col * bw + (row % 2 ? bw * 0.5f : 0), y0 = row * bh;
            const Vec2 c{x0 + bw * 0.5f, y0 + bh * 0.5f};
            // Colour by the brick's place in the repeat, so that wrapped halves match.
            const int id = ((col * 2 + (row % 2)) % 4 + 4) % 4 + row * 4;
            // In an odd row, column -1 gives -1, which wraps to 3, and column 1 gives 3 as well:
            // these are the two halves of one brick cut by the tile's sides. The + 4 is needed
            // because % keeps the minus sign.
            const Color base = shade(hex(0xc0583e), (random2(id, 0, 3) - 0.5f) * 0.25f);
            // Taking 1.5 off each half size leaves mortar joints 3 wide.
            const Mask brick =
                roundRect(c, {bw * 0.5f - 1.5f, bh * 0.5f - 1.5f}, 2.5f, 0, {}, p.bounds());
            p.fill(brick, stoneSpeckle(base, 61 + id, 0.8f));
            p.pushClip(brick);
            shadeInside(p, brick, {0, 3}, 0, withAlpha(kWhite, 0.22f));
            shadeInside(p, brick, {0, -3}, 0, withAlpha(hex(0x3a1a14), 0.3f));
            p.popClip();
        }
    return img;
}

// Grass over dirt, repeating along x.
Image ground() {
    Image img = worldImage(2, 1);
    Painter p(img);
    const float w = img.width, h = img.height;
    const float period = w;
    // Both waves make a whole number of turns over the width, 5 and 11, so the height at x = w
    // equals that at 0 and neighbouring tiles join. Heights stay between 16 and 24.
    const auto wave = [&](float x) {
        const float t = x / period * 2 * kPi;
        return 20 + 2.5f * std::sin(t * 5) + 1.5f * std::sin(t * 11 + 1);
    };
    p.fill(roundRect({w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.5f}, 0), Paint::custom([&](Vec2 q) {
               const int cells = 10;
               // The same count divides the width and is passed as the repeat, so the noise has to
               // meet itself at the sides; change both together.
               const float n = tiledNoise(q.x / (w / cells), q.y / 16, cells, 71);
               return shade(
                   mix(kDirt, kDirtDark, std::clamp((q.y - 20) / (h - 20), 0.0f, 1.0f) * 0.8f),
                   (n - 0.5f) * 0.2f);
           }));
    // Pebbles, wrapped at the tile's sides.
    Random rnd(77);
    for (int i = 0; i < 9; ++i) {
        // Drawn once per pebble, before the copies, so that all three agree. From y = 34 down,
        // even the largest pebble stays clear of the grass, which ends by 24.
        const float x = rnd.range(0, w), y = rnd.range(34, h - 8), r = rnd.range(2.5f, 5);
        // A pebble that crosses one side is completed by its copy one width away, on the opposite
        // side.
        for (const float dx : {-w, 0.0f, w}) {
            p.ellipse({x + dx, y}, r + 1.5f, r * 0.75f + 1.5f, withAlpha(kDirtDark, 0.8f));
            p.ellipse({x + dx, y}, r, r * 0.75f, shade(kDirt, 0.25f));
            p.ellipse({x + dx - r * 0.3f, y - r * 0.3f}, r * 0.4f, r * 0.25f,
                      withAlpha(kWhite, 0.3f));
        }
    }
    // Grass with blades along its top and a dark lip below.
    std::vector<Vec2> grass;
    // Here the wavy edge comes first and the two top corners last, so the lines below drop the
    // last two points to leave out the sides.
    for (float x = 0; x <= w; x += 1) grass.push_back({x, wave(x)});
    grass.push_back({w, 0});
    grass.push_back({0, 0});
    std::vector<Vec2> lip(grass.begin(), grass.end() - 2);
    // The lip is the grass edge moved down by 2. It is drawn before the grass, which covers its
    // upper part.
    for (Vec2& q : lip) q.y += 2;
    p.polyline(lip, 5, withAlpha(shade(kDirtDark, -0.3f), 0.6f));
    p.polygon(grass, Paint::linear({0, 0}, {0, 24}, shade(kGrass, 0.15f), kGrassDark));
    p.polyline(std::vector<Vec2>(grass.begin(), grass.end() - 2), 2.5f, shade(kGrassDark, -0.3f));
    for (int i = 0; i < 16; ++i) {
        // The half step puts the first and last blades w / 32 from the sides, so the spacing of w
        // / 16 carries on across the join.
        const float x = (i + 0.5f) * w / 16;
        p.polygon({{x - 3, 9}, {x + 1, -1}, {x + 3, 9}}, shade(kGrass, 0.1f));
    }
    p.line({0, 6}, {w, 6}, 2, withAlpha(shade(kGrass, 0.5f), 0.7f));
    return img;
}

// The level's edge: faint yellow and black stripes, repeating.
Image border() {
    Image img = worldImage(1, 1);
    Painter p(img);
    const float s = img.width;
    p.fill(roundRect({s * 0.5f, s * 0.5f}, {s * 0.5f, s * 0.5f}, 0), withAlpha(kDanger, 0.28f));
    // Stripes are s / 4 wide, s / 2 apart, and lean by s over the full height. A shift by s is two
    // whole steps, so the pattern meets itself at all four sides. Starting at -s fills the upper
    // left corner.
    for (float x = -s; x < 2 * s; x += s / 2)
        p.polygon({{x, s}, {x + s / 4, s}, {x + s / 4 + s, 0}, {x + s, 0}}, withAlpha(kInk, 0.22f));
    return img;
}

}  // namespace

// Draws each picture during the call and adds it under the name given here. Only the platform's id
// is kept, because its border is set afterwards.
void registerWorldPictures(PictureLibrary& lib) {
    addWorld(lib, "WoodCrate", woodCrate());  // 1 x 1
    addWorld(lib, "TNT", tnt());              // 1 x 1
    addWorld(lib, "Stone", stone());          // 1 x 1
    addWorld(lib, "WoodPlank", woodPlank());  // 4 x 0.4
    addWorld(lib, "Wheel", wheel());          // 1 across
    // 4 x 0.5; the ends and the grass keep their size when stretched.
    const int platformId = addWorld(lib, "Platform", platform());
    // The 18 matches the deepest reach of the grass edge, 14 + 2.5 + 1.5; if the wave in
    // platform() changes, this must follow.
    lib.setBorder(platformId, 20, 8, 20, 18);
    addWorld(lib, "Wall", wall());      // 1 x 1 brick tile
    addWorld(lib, "Ground", ground());  // 2 x 1 tile, grass on top
    addWorld(lib, "Border", border());  // 1 x 1 stripe tile
}

}  // namespace rb::art
