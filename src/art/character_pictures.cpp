// Stickmen (enemies red and angry, allies blue and friendly), the archer and his bow.
#include <cmath>
#include <string>

#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

enum class Face { Angry, Dazed, Friendly, Scared };

struct Look {
    Color body, dark, light;
    Face face;
    bool bruised;
};

// Light comes from the upper left: lighter on the left edge of every part.
Paint sideLit(const Look& look, float x0, float x1) {
    return Paint::linear({x0, 0}, {x1, 0},
                         {{0, look.light}, {0.35f, look.body}, {1, shade(look.body, -0.18f)}});
}

// A vertical capsule filling the picture, outline included.
Mask limbShape(const Image& img, Edge e) {
    const float r = img.width * 0.5f - kOutline - 0.5f;
    const float cx = img.width * 0.5f;
    return capsule({cx, r + kOutline + 0.5f}, {cx, img.height - r - kOutline - 0.5f}, r, e);
}

void bruise(Painter& p, Vec2 c, float r) {
    p.circle(c, r, hex(0x7b3fa0, 0.45f), Edge{r * 0.8f});
}

// A band-aid: a rounded strip with a darker pad.
void bandAid(Painter& p, Vec2 c, float len, float degrees) {
    const float h = len * 0.3f;
    p.fill(roundRect(c, {len * 0.5f + 1.5f, h * 0.5f + 1.5f}, h * 0.5f, degrees), kInk);
    p.fill(roundRect(c, {len * 0.5f, h * 0.5f}, h * 0.5f, degrees), hex(0xf6d0a0));
    p.fill(roundRect(c, {len * 0.16f, h * 0.36f}, 1, degrees), hex(0xdca878));
}

Image limb(const Look& look, float lengthUnits, bool hand, bool foot) {
    Image img = worldImage(0.22f, lengthUnits);
    Painter p(img);
    const float w = img.width, h = img.height;
    const auto shape = [&](Edge e) { return limbShape(img, e); };
    inked(p, shape, sideLit(look, kOutline, w - kOutline));
    const Mask inside = shape(Edge{});
    p.pushClip(inside);
    if (hand) {
        // A glove at the far end, round like a fist.
        const float r = w * 0.5f - kOutline;
        const Vec2 c{w * 0.5f, h - r - kOutline - 0.5f};
        p.circle(c, r + 1.5f, kInk);
        p.circle(c, r - 0.5f,
                 Paint::radial(c - Vec2{r * 0.4f, r * 0.4f}, r * 1.4f, shade(look.dark, 0.25f),
                               look.dark));
        highlight(p, c - Vec2{r * 0.35f, r * 0.35f}, r * 0.35f, r * 0.25f, 0.5f);
    }
    if (foot) {
        // A boot over the last third, with a sole.
        const float top = h * 0.68f;
        p.fill(roundRect({w * 0.5f, (top + h) * 0.5f}, {w * 0.5f, (h - top) * 0.5f + 1.5f}, 0),
               kInk);
        const Color boot = mix(look.dark, kInk, 0.55f);
        p.fill(roundRect({w * 0.5f, (top + h) * 0.5f + 1.5f}, {w * 0.5f, (h - top) * 0.5f}, 0),
               Paint::linear({0, 0}, {w, 0}, shade(boot, 0.25f), shade(boot, -0.2f)));
        p.fill(roundRect({w * 0.5f, h - kOutline - 3}, {w * 0.5f, 1.5f}, 0),
               withAlpha(kWhite, 0.35f));
    }
    // Soft shine down the lit side.
    p.line({w * 0.36f, h * 0.18f}, {w * 0.36f, h * (foot ? 0.55f : 0.7f)}, w * 0.16f,
           withAlpha(kWhite, 0.35f), Edge{2});
    if (look.bruised) {
        bruise(p, {w * 0.6f, h * 0.35f}, w * 0.22f);
        if (!foot && !hand) bandAid(p, {w * 0.5f, h * 0.6f}, w * 0.8f, -30);
    }
    p.popClip();
    return img;
}

// The inked, side-lit body of a stickman or the archer; leaves the painter
// clipped to it for the details, which the caller pops.
void bodyShape(Painter& p, const Image& img, const Look& look) {
    const float w = img.width, h = img.height;
    const Vec2 c{w * 0.5f, h * 0.5f};
    const Vec2 half{w * 0.5f - kOutline - 0.5f, h * 0.5f - kOutline - 0.5f};
    const auto shape = [&](Edge e) { return roundRect(c, half, half.x * 0.9f, 0, e); };
    inked(p, shape, sideLit(look, kOutline, w - kOutline));
    p.pushClip(shape(Edge{}));
}

// A belt across the whole width at height y, with a gold buckle.
void belt(Painter& p, float w, float y, Color strap) {
    const float cx = w * 0.5f;
    p.fill(roundRect({cx, y}, {w, 5.5f}, 0), kInk);
    p.fill(roundRect({cx, y}, {w, 3.5f}, 0), strap);
    p.fill(roundRect({cx, y}, {4, 4}, 1.5f), kInk);
    p.fill(roundRect({cx, y}, {2.5f, 2.5f}, 1), kGold);
}

Image torso(const Look& look, bool ally) {
    Image img = worldImage(0.3f, 0.9f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const Vec2 c{w * 0.5f, h * 0.5f};
    bodyShape(p, img, look);
    belt(p, w, h * 0.72f, look.dark);
    if (ally) {
        // A white star badge on the chest.
        const Vec2 s{c.x, h * 0.32f};
        p.polygon(starPoints(s, 7.5f, 3.4f, 5), kInk);
        p.polygon(starPoints(s, 5.5f, 2.4f, 5), kWhite);
    } else {
        // A dark strap across the chest.
        p.line({0, h * 0.12f}, {w, h * 0.5f}, 6, kInk);
        p.line({0, h * 0.12f}, {w, h * 0.5f}, 3, look.dark);
    }
    p.line({w * 0.33f, h * 0.12f}, {w * 0.33f, h * 0.6f}, w * 0.14f, withAlpha(kWhite, 0.3f),
           Edge{2});
    if (look.bruised) {
        bruise(p, {w * 0.62f, h * 0.55f}, w * 0.18f);
        bandAid(p, {w * 0.45f, h * 0.25f}, w * 0.7f, 35);
    }
    p.popClip();
    return img;
}

void eye(Painter& p, Vec2 c, float rx, float ry, Vec2 look, float pupil) {
    p.ellipse(c, rx + 1.5f, ry + 1.5f, kInk);
    p.ellipse(c, rx, ry, kWhite);
    const Vec2 q = c + look;
    p.circle(q, pupil, kInk);
    p.circle(q - Vec2{pupil * 0.35f, pupil * 0.4f}, pupil * 0.35f, kWhite);
}

void xEye(Painter& p, Vec2 c, float s) {
    p.line(c - Vec2{s, s}, c + Vec2{s, s}, s * 0.55f, kInk);
    p.line(c + Vec2{-s, s}, c + Vec2{s, -s}, s * 0.55f, kInk);
}

void face(Painter& p, Vec2 c, float r, Face face) {
    const float lw = std::max(2.0f, r * 0.12f);
    switch (face) {
        case Face::Angry: {
            // A bandit's mask across the eyes, tilted into a scowl.
            const Color mask = hex(0x3a1420);
            p.polygon({{c.x - r * 1.1f, c.y - r * 0.42f},
                       {c.x, c.y - r * 0.12f},
                       {c.x + r * 1.1f, c.y - r * 0.42f},
                       {c.x + r * 1.1f, c.y + r * 0.22f},
                       {c.x, c.y + r * 0.3f},
                       {c.x - r * 1.1f, c.y + r * 0.22f}},
                      mask);
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 e{c.x + side * r * 0.36f, c.y - r * 0.02f};
                eye(p, e, r * 0.21f, r * 0.25f, {-side * r * 0.07f, r * 0.06f}, r * 0.12f);
                // Brows slanting down to the nose.
                p.polygon({{c.x + side * r * 0.7f, c.y - r * 0.42f},
                           {c.x + side * r * 0.08f, c.y - r * 0.16f},
                           {c.x + side * r * 0.12f, c.y - r * 0.02f},
                           {c.x + side * r * 0.66f, c.y - r * 0.24f}},
                          kInk);
            }
            // Gritted frown.
            const std::vector<Vec2> frown =
                arcPoints({c.x, c.y + r * 0.85f}, r * 0.34f, r * 0.26f, 205, 335, 10);
            p.polyline(frown, lw, kInk);
            break;
        }
        case Face::Dazed: {
            for (const float side : {-1.0f, 1.0f})
                xEye(p, {c.x + side * r * 0.36f, c.y}, r * 0.16f);
            // Open mouth with a tongue.
            const Vec2 m{c.x + r * 0.05f, c.y + r * 0.45f};
            p.ellipse(m, r * 0.2f + 1.5f, r * 0.14f + 1.5f, kInk);
            p.ellipse(m + Vec2{0, r * 0.05f}, r * 0.12f, r * 0.07f, hex(0xff7f9a));
            // A bump on the head.
            const Vec2 b{c.x + r * 0.35f, c.y - r * 0.62f};
            p.circle(b, r * 0.2f, withAlpha(shade(kEnemyLight, 0.2f), 0.9f), Edge{2});
            break;
        }
        case Face::Friendly: {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 e{c.x + side * r * 0.34f, c.y - r * 0.08f};
                eye(p, e, r * 0.2f, r * 0.26f, {side * r * 0.02f, r * 0.05f}, r * 0.13f);
                p.polyline(arcPoints(e + Vec2{0, -r * 0.05f}, r * 0.22f, r * 0.3f, 215, 325, 6),
                           lw * 0.8f, kInk);
                p.circle({c.x + side * r * 0.62f, c.y + r * 0.3f}, r * 0.14f, hex(0xff8fb0, 0.55f),
                         Edge{3});
            }
            // A wide open smile.
            std::vector<Vec2> smile =
                arcPoints({c.x, c.y + r * 0.18f}, r * 0.36f, r * 0.36f, 20, 160, 12);
            p.fill(polygon(smile), kInk);
            p.polyline(smile, lw, kInk, true);
            p.ellipse({c.x, c.y + r * 0.47f}, r * 0.14f, r * 0.07f, hex(0xff7f9a));
            break;
        }
        case Face::Scared: {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 e{c.x + side * r * 0.34f, c.y - r * 0.06f};
                eye(p, e, r * 0.22f, r * 0.27f, {0, 0}, r * 0.08f);
                // Worried brows: raised in the middle.
                p.line({c.x + side * r * 0.18f, c.y - r * 0.5f},
                       {c.x + side * r * 0.55f, c.y - r * 0.4f}, lw, kInk);
            }
            const Vec2 m{c.x, c.y + r * 0.48f};
            p.ellipse(m, r * 0.14f + 1.5f, r * 0.17f + 1.5f, kInk);
            p.ellipse(m + Vec2{0, r * 0.04f}, r * 0.08f, r * 0.09f, hex(0x8a2040));
            // A sweat drop.
            const Vec2 d{c.x + r * 0.72f, c.y - r * 0.35f};
            p.polygon({d + Vec2{0, -r * 0.22f}, d + Vec2{r * 0.1f, 0}, d + Vec2{-r * 0.1f, 0}},
                      hex(0xbfe8ff));
            p.circle(d, r * 0.1f, hex(0xbfe8ff));
            break;
        }
    }
}

Image head(const Look& look) {
    Image img = worldImage(0.55f, 0.55f);
    Painter p(img);
    const float w = img.width;
    const Vec2 c{w * 0.5f, w * 0.5f};
    const float r = w * 0.5f - kOutline - 0.5f;
    const auto shape = [&](Edge e) { return circle(c, r, e); };
    inked(p, shape,
          Paint::radial(c - Vec2{r * 0.35f, r * 0.4f}, r * 1.5f,
                        {{0, look.light}, {0.45f, look.body}, {1, shade(look.body, -0.25f)}}));
    p.pushClip(shape(Edge{}));
    highlight(p, c - Vec2{r * 0.42f, r * 0.55f}, r * 0.28f, r * 0.15f, 0.55f, -35);
    face(p, c, r, look.face);
    if (look.bruised) bandAid(p, {c.x - r * 0.5f, c.y - r * 0.55f}, r * 0.8f, -40);
    p.popClip();
    return img;
}

void registerStickman(PictureLibrary& lib, const std::string& prefix, const Look& normal,
                      const Look& alt) {
    const bool ally = prefix == "Ally";
    for (const auto& [suffix, look] :
         {std::pair{std::string(), normal}, std::pair{std::string("Alt"), alt}}) {
        addWorld(lib, prefix + "Head" + suffix, head(look));          // 0.55 x 0.55
        addWorld(lib, prefix + "Torso" + suffix, torso(look, ally));  // 0.3 x 0.9
        addWorld(lib, prefix + "UpperArm" + suffix,
                 limb(look, 0.55f, false, false));  // 0.22 x 0.55
        addWorld(lib, prefix + "Forearm" + suffix,
                 limb(look, 0.55f, true, false));  // 0.22 x 0.55, hand at the bottom
        addWorld(lib, prefix + "Thigh" + suffix, limb(look, 0.55f, false, false));  // 0.22 x 0.55
        addWorld(lib, prefix + "Shin" + suffix,
                 limb(look, 0.55f, false, true));  // 0.22 x 0.55, boot at the bottom
    }
}

// The archer faces +x; a head turned the other way is the same picture mirrored.
Image archerHead() {
    Image img = worldImage(0.8f, 0.62f);
    Painter p(img);
    const float r = px(0.55f) * 0.5f - kOutline - 0.5f;
    const Vec2 c{img.width - r - kOutline - 1.5f, img.height * 0.5f + 1};
    // Headband tails flying back, behind the head.
    const Vec2 knot{c.x - r * 0.8f, c.y - r * 0.35f};
    const std::vector<Vec2> tail1{knot,
                                  {knot.x - r * 0.6f, knot.y - r * 0.45f},
                                  {knot.x - r * 1.1f, knot.y - r * 0.2f},
                                  {knot.x - r * 0.55f, knot.y + r * 0.05f}};
    const std::vector<Vec2> tail2{knot,
                                  {knot.x - r * 0.5f, knot.y + r * 0.2f},
                                  {knot.x - r * 1.0f, knot.y + r * 0.55f},
                                  {knot.x - r * 0.35f, knot.y + r * 0.45f}};
    p.outlinedPolygon(tail2, shade(kHeadband, -0.2f), kInk, 3);
    p.outlinedPolygon(tail1, kHeadband, kInk, 3);
    const auto shape = [&](Edge e) { return circle(c, r, e); };
    inked(p, shape,
          Paint::radial(c - Vec2{r * 0.3f, r * 0.4f}, r * 1.5f,
                        {{0, shade(kSkin, 0.3f)}, {0.5f, kSkin}, {1, kSkinDark}}));
    p.pushClip(shape(Edge{}));
    // Hair: a cap over the top with a tuft at the front.
    p.fill(circle({c.x - r * 0.25f, c.y - r * 0.75f}, r * 0.95f), kHair);
    p.fill(circle({c.x - r * 0.25f, c.y - r * 0.75f}, r * 0.95f, Edge{1, 3}), shade(kHair, -0.3f));
    // Headband across the forehead.
    p.fill(roundRect({c.x, c.y - r * 0.3f}, {r * 1.2f, r * 0.17f + 2}, 0, -6), kInk);
    p.fill(roundRect({c.x, c.y - r * 0.3f}, {r * 1.2f, r * 0.17f}, 0, -6),
           Paint::linear({0, c.y - r * 0.45f}, {0, c.y - r * 0.15f}, shade(kHeadband, 0.25f),
                         shade(kHeadband, -0.1f)));
    // Eyes looking ahead, a confident smile.
    for (const float dx : {0.12f, 0.58f}) {
        const Vec2 e{c.x + r * dx, c.y + r * 0.08f};
        p.ellipse(e, r * 0.15f, r * 0.22f, kInk);
        p.circle(e + Vec2{-r * 0.04f, -r * 0.08f}, r * 0.06f, kWhite);
    }
    p.polyline(arcPoints({c.x + r * 0.4f, c.y + r * 0.2f}, r * 0.32f, r * 0.34f, 35, 125, 8),
               std::max(2.0f, r * 0.12f), kInk);
    p.circle({c.x + r * 0.78f, c.y + r * 0.35f}, r * 0.13f, hex(0xff8f80, 0.5f), Edge{3});
    // Ear.
    p.circle({c.x - r * 0.3f, c.y + r * 0.15f}, r * 0.17f, kInk);
    p.circle({c.x - r * 0.3f, c.y + r * 0.15f}, r * 0.1f, kSkinDark);
    p.popClip();
    p.circle(knot, r * 0.16f + 2, kInk);
    p.circle(knot, r * 0.16f, kHeadband);
    return img;
}

Image archerBody() {
    const Look tunic{kTunic, kTunicDark, shade(kTunic, 0.35f), Face::Friendly, false};
    Image img = worldImage(0.3f, 0.9f);
    Painter p(img);
    const float w = img.width, h = img.height;
    bodyShape(p, img, tunic);
    // Quiver strap across the chest, a belt, and a hem.
    p.line({0, h * 0.1f}, {w, h * 0.55f}, 7, kInk);
    p.line({0, h * 0.1f}, {w, h * 0.55f}, 4, kLeather);
    belt(p, w, h * 0.66f, kLeather);
    p.fill(roundRect({w * 0.5f, h * 0.93f}, {w, h * 0.07f}, 0), tunic.dark);
    p.line({w * 0.33f, h * 0.14f}, {w * 0.33f, h * 0.5f}, w * 0.14f, withAlpha(kWhite, 0.3f),
           Edge{2});
    p.popClip();
    return img;
}

// One arm, shoulder at -x and hand at +x, held out along the aim.
Image archerArm() {
    Image img = worldImage(0.7f, 0.2f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const float r = h * 0.5f - kOutline - 0.5f;
    const auto shape = [&](Edge e) {
        return capsule({r + kOutline + 0.5f, h * 0.5f}, {w - r - kOutline - 0.5f, h * 0.5f}, r, e);
    };
    inked(p, shape,
          Paint::linear({0, kOutline}, {0, h - kOutline},
                        {{0, shade(kTunic, 0.35f)}, {0.4f, kTunic}, {1, kTunicDark}}));
    p.pushClip(shape(Edge{}));
    const Vec2 hand{w - r - kOutline - 0.5f, h * 0.5f};
    p.fill(roundRect({w * 0.62f, h * 0.5f}, {3, h}, 0), kInk);
    p.fill(roundRect({w * 0.62f, h * 0.5f}, {1.5f, h}, 0), kLeather);
    p.fill(roundRect({(w * 0.62f + w) * 0.5f + 2, h * 0.5f}, {(w - w * 0.62f) * 0.5f - 2, h}, 0),
           Paint::linear({0, 0}, {0, h}, shade(kSkin, 0.2f), kSkinDark));
    p.circle(hand, r + 1, kInk);
    p.circle(hand, r - 1.5f,
             Paint::linear({0, hand.y - r}, {0, hand.y + r}, shade(kSkin, 0.2f), kSkinDark));
    p.line({w * 0.12f, h * 0.36f}, {w * 0.55f, h * 0.36f}, h * 0.14f, withAlpha(kWhite, 0.35f),
           Edge{2});
    p.popClip();
    return img;
}

Image archerLeg() {
    const Look trousers{kLeather, kLeatherDark, shade(kLeather, 0.3f), Face::Friendly, false};
    return limb(trousers, 1.05f, false, true);
}

// The bow's wooden limb: a curve bulging towards +x, tips at the left.
std::vector<Vec2> bowCurve(float w, float h, float grip, int n) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= n; ++i) {
        const float t = -1 + 2.0f * i / n;  // -1 top tip, 1 bottom tip
        const float bulge = std::cos(t * kPi * 0.5f);
        // Recurve: the tips flick forward a little.
        const float flick = std::pow(std::fabs(t), 6.0f) * 0.18f * w;
        pts.push_back(
            {w * 0.14f + (grip - w * 0.14f) * bulge + flick, h * 0.5f + t * (h * 0.5f - 6)});
    }
    return pts;
}

// With its string, or the wood alone for a bow whose string is drawn back
// separately while aiming.
Image bow(bool withString) {
    Image img = worldImage(0.5f, 1.45f);
    Painter p(img);
    const float w = img.width, h = img.height;
    const float grip = w - 9;
    const std::vector<Vec2> curve = bowCurve(w, h, grip, 48);
    // String first, behind the wood.
    if (withString) {
        p.line(curve.front(), curve.back(), 4, kInk);
        p.line(curve.front(), curve.back(), 1.8f, hex(0xf4ecd8));
    }
    p.polyline(curve, 10.5f, kInk);
    p.fill(polyline(curve, 6.5f),
           Paint::linear({grip - 8, 0}, {grip + 2, 0}, kWoodDark, kWoodLight));
    p.polyline(std::vector<Vec2>(curve.begin() + 6, curve.begin() + 22), 1.6f,
               withAlpha(kWhite, 0.45f));
    // Leather grip wrap.
    const Vec2 g = curve[curve.size() / 2];
    p.fill(roundRect(g, {6, 13}, 3), kInk);
    p.fill(roundRect(g, {4, 11}, 2), kLeatherDark);
    for (int i = -1; i <= 1; ++i)
        p.line(g + Vec2{-4, i * 6.0f - 2}, g + Vec2{4, i * 6.0f + 2}, 1.5f, kLeather);
    // Tips.
    for (const Vec2 t : {curve.front(), curve.back()}) {
        p.circle(t, 4.5f, kInk);
        p.circle(t, 2.5f, kGold);
    }
    return img;
}

Image bowString() {
    Image img = worldImage(0.06f, 1.3f);
    Painter p(img);
    const float w = img.width, h = img.height;
    p.line({w * 0.5f, 2}, {w * 0.5f, h - 2}, 4, kInk);
    p.line({w * 0.5f, 2}, {w * 0.5f, h - 2}, 1.8f, hex(0xf4ecd8));
    return img;
}

}  // namespace

void registerCharacterPictures(PictureLibrary& lib) {
    registerStickman(lib, "Enemy", {kEnemy, kEnemyDark, kEnemyLight, Face::Angry, false},
                     {shade(kEnemy, -0.12f), shade(kEnemyDark, -0.1f), kEnemy, Face::Dazed, true});
    registerStickman(
        lib, "Ally", {kAlly, kAllyDark, kAllyLight, Face::Friendly, false},
        {kAllyTeal, shade(kAllyTeal, -0.35f), shade(kAllyTeal, 0.45f), Face::Scared, true});
    // 0.8 x 0.62, head 0.55 across; pivot at the head's centre, facing +x.
    {
        Image h = archerHead();
        const float r = px(0.55f) * 0.5f - kOutline - 0.5f;
        const Vec2 pivot{(h.width - r - kOutline - 1.5f) / h.width, 0.5f - 1.0f / h.height};
        addWorld(lib, "ArcherHead", std::move(h), pivot);
    }
    addWorld(lib, "ArcherBody", archerBody());  // 0.3 x 0.9
    addWorld(lib, "ArcherArm", archerArm());    // 0.7 x 0.2, shoulder at -x, hand at +x
    addWorld(lib, "ArcherLeg", archerLeg());    // 0.22 x 1.05, boot at the bottom
    // 0.5 x 1.45; pivot at the grip on the +x side, string on the -x side.
    for (const bool withString : {true, false}) {
        Image b = bow(withString);
        const float gripX = (b.width - 9.0f) / b.width;
        // BowLimb: the same without its string, tips at (-0.43, +-0.65) from the grip.
        addWorld(lib, withString ? "Bow" : "BowLimb", std::move(b), {gripX, 0.5f});
    }
    addWorld(lib, "BowString", bowString());  // 0.06 x 1.3
}

}  // namespace rb::art
