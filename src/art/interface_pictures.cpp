// Interface pieces in canvas pixels of the 1920 x 1080 reference: panels,
// glossy buttons, banners, bars. Stretchable pieces carry nine-slice borders
// that keep their rounded corners and rims.
#include <cmath>

#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

// An ink backing is its face grown by this much on every side, so the face must stop at least 5 px
// short of the canvas edge. The button's face ends at x = 290 and its ink at 295 on a canvas 300
// wide.
constexpr float kUiOutline = 5;

Vec2 centreOf(const Image& img) {
    return {img.width * 0.5f, img.height * 0.5f};
}

Image panel() {
    Image img(600, 400);
    Painter p(img);
    const Vec2 c = centreOf(img);
    const Vec2 half{c.x - 10, c.y - 14};
    // Raising the body by 4 px leaves more room below it for the shadow: with the outline it
    // covers y = 5 to 387 of 400, so 5 px stay free above and 13 below.
    const Vec2 mid = c - Vec2{0, 4};
    const Mask outer = roundRect(mid, half, 44, 0, {}, p.bounds());
    p.shadow(outer, {0, 8}, 10, withAlpha(kInk, 0.4f));
    // The corner radius grows by the same amount as the half size, 44 to 49, which keeps both arcs
    // concentric and the ink equally wide around the corners.
    p.fill(roundRect(mid, half + Vec2{kUiOutline, kUiOutline}, 44 + kUiOutline, 0, {}, p.bounds()),
           kInk);
    // Wooden rim.
    p.fill(outer, woodGrain(kWood, 201, false, 2));
    // Every pushed clip needs its own pop before the next part is painted, or the nails and the
    // cream would be cut to the wrong shape.
    p.pushClip(outer);
    shadeInside(p, outer, {0, 5}, 2, withAlpha(kWhite, 0.35f));
    shadeInside(p, outer, {0, -6}, 2, withAlpha(kInk, 0.3f));
    p.popClip();
    // Cream inside with a soft inner shadow at the top.
    const Mask inner = roundRect(mid, half - Vec2{22, 22}, 26, 0, {}, p.bounds());
    // This dark fill is inset 19 px and the cream over it 22 px, with radii 29 and 26. What stays
    // visible is an even 3 px line between wood and cream.
    p.fill(roundRect(mid, half - Vec2{19, 19}, 29, 0, {}, p.bounds()), shade(kWoodDark, -0.35f));
    p.fill(inner,
           Paint::linear({0, mid.y - half.y}, {0, mid.y + half.y}, hex(0xfff8e6), hex(0xf7e2b8)));
    p.pushClip(inner);
    shadeInside(p, inner, {0, -8}, 6, withAlpha(hex(0x8a5a2a), 0.25f));
    p.popClip();
    // Nail heads in the corners of the rim.
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            // The nails sit 16 px in from both sides, at x = 26 and 574 and y = 26 and 366. That
            // is well inside the 70 px borders given at registration, so stretching the panel
            // neither moves them off the corners nor distorts them.
            const Vec2 n = mid + Vec2{sx * (half.x - 16), sy * (half.y - 16)};
            p.circle(n, 5.5f, kInk);
            p.circle(n, 4, Paint::radial(n - Vec2{1.5f, 1.5f}, 6, kWoodLight, kWoodDark));
        }
    return img;
}

Image panelDark() {
    Image img(600, 400);
    Painter p(img);
    const Vec2 c = centreOf(img);
    // Inset 4 plus radius 36 puts the end of the curve 40 px from the edge, which the 44 px
    // borders cover. The pale line is inset 3 px more with a radius 3 px smaller, so it runs
    // parallel to the edge.
    p.roundRect(c, c - Vec2{4, 4}, 36, hex(0x140e1e, 0.72f));
    p.roundRect(c, c - Vec2{7, 7}, 33, withAlpha(kWhite, 0.14f), 0, Edge{1, 3});
    return img;
}

// A glossy pill button with a darker lip under it.
Image button(Color base) {
    Image img(300, 110);
    Painter p(img);
    const Vec2 c{150, 51};
    const Vec2 half{140, 44};
    const float r = 40;
    p.shadow(roundRect(c + Vec2{0, 6}, half, r, 0, {}, p.bounds()), {0, 4}, 6,
             withAlpha(kInk, 0.35f));
    // Later fills cover earlier ones, so the order is fixed: the lowered copy with its ink, then
    // the ink of the face, then the face. The lowest ink ends at y = 51 + 6 + 44 + 5 = 106 of 110.
    p.roundRect(c + Vec2{0, 6}, half + Vec2{kUiOutline, kUiOutline}, r + kUiOutline, kInk);
    p.roundRect(c + Vec2{0, 6}, half, r, shade(base, -0.35f));
    p.roundRect(c, half + Vec2{kUiOutline, kUiOutline}, r + kUiOutline, kInk);
    const Mask face = roundRect(c, half, r, 0, {}, p.bounds());
    // Gradient points are canvas coordinates, not fractions of the shape; these span the face
    // exactly, y = 7 to 95, with the plain base colour halfway.
    p.fill(face, Paint::linear({0, c.y - half.y}, {0, c.y + half.y},
                               {{0, shade(base, 0.35f)}, {0.5f, base}, {1, shade(base, -0.12f)}}));
    p.pushClip(face);
    // Gloss across the upper half.
    p.roundRect(c - Vec2{0, 20}, {half.x - 16, 15}, 15, withAlpha(kWhite, 0.35f), 0, Edge{2});
    // The glint is centred at (38, 23) and ends at x = 44, inside the 56 px side border, so it
    // stays round when the button is widened.
    p.circle(c + Vec2{-half.x + 28, -half.y + 16}, 6, withAlpha(kWhite, 0.8f), Edge{2});
    shadeInside(p, face, {0, -6}, 3, withAlpha(shade(base, -0.4f), 0.45f));
    p.popClip();
    return img;
}

Image buttonRound() {
    Image img(120, 120);
    Painter p(img);
    const Vec2 c{60, 56};
    const float r = 48;
    const Color base = hex(0x3ab0e8);
    p.shadow(circle(c + Vec2{0, 5}, r, {}, p.bounds()), {0, 3}, 5, withAlpha(kInk, 0.35f));
    // Built in the same layers as the pill button. The circle's ink covers y = 3 to 114 of 120,
    // the extra space below being for the shadow.
    p.circle(c + Vec2{0, 5}, r + kUiOutline, kInk);
    p.circle(c + Vec2{0, 5}, r, shade(base, -0.35f));
    p.circle(c, r + kUiOutline, kInk);
    const Mask face = circle(c, r, {}, p.bounds());
    p.fill(face, Paint::linear({0, c.y - r}, {0, c.y + r},
                               {{0, shade(base, 0.4f)}, {0.5f, base}, {1, shade(base, -0.15f)}}));
    p.pushClip(face);
    p.ellipse(c - Vec2{0, r * 0.45f}, r * 0.7f, r * 0.35f, withAlpha(kWhite, 0.32f), 0, Edge{2});
    shadeInside(p, face, {0, -5}, 3, withAlpha(shade(base, -0.45f), 0.45f));
    p.popClip();
    return img;
}

// A red banner with folded tails, for titles.
Image ribbon() {
    Image img(700, 140);
    Painter p(img);
    const float w = img.width;
    const Color red = hex(0xe23d3d), dark = hex(0x9e1c2a);
    // Tails behind.
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? 0 : w;
        // Points from the outer end towards the middle, so one list of offsets draws both tails:
        // the notch lies at x = 38 on the left and at 662 on the right.
        const float in = side < 0 ? 1 : -1;
        const std::vector<Vec2> tail{{x + in * 8, 40},
                                     {x + in * 120, 40},
                                     {x + in * 120, 118},
                                     {x + in * 8, 118},
                                     {x + in * 38, 79}};
        p.polygon(tail, dark);
        p.polyline(tail, kUiOutline, kInk, true);
        // Only the part of this triangle below the band remains visible, because the band is
        // painted later and covers the rest.
        const std::vector<Vec2> fold{{x + in * 92, 100}, {x + in * 120, 118}, {x + in * 120, 100}};
        p.polygon(fold, shade(dark, -0.4f));
        p.polyline(fold, 3, kInk, true);
    }
    // Front band, slightly arched.
    std::vector<Vec2> band;
    // The squared term is 1 at both ends and 0 in the middle, which gives the arch: the top edge
    // starts at (70, 24), rises to (350, 18) and ends at (630, 24).
    for (int i = 0; i <= 20; ++i) {
        const float x = 70 + (w - 140) * i / 20.0f;
        band.push_back({x, 18 + 6 * std::pow(2 * i / 20.0f - 1, 2.0f)});
    }
    // The lower edge is walked from right to left so that the points form one closed loop. Walking
    // it left to right would make the outline cross itself.
    for (int i = 20; i >= 0; --i) {
        const float x = 70 + (w - 140) * i / 20.0f;
        band.push_back({x, 100 + 6 * std::pow(2 * i / 20.0f - 1, 2.0f)});
    }
    p.shadow(polygon(band, p.bounds()), {0, 6}, 6, withAlpha(kInk, 0.3f));
    p.polygon(band, Paint::linear({0, 18}, {0, 106},
                                  {{0, shade(red, 0.3f)}, {0.5f, red}, {1, shade(red, -0.15f)}}));
    p.polyline(band, kUiOutline, kInk, true);
    p.line({86, 30}, {w - 86, 30}, 5, withAlpha(kWhite, 0.3f));
    p.line({84, 88}, {w - 84, 88}, 2.5f, withAlpha(hex(0x7a0a18), 0.4f));
    return img;
}

Image levelButton(bool locked) {
    Image img(160, 160);
    Painter p(img);
    const Vec2 c{80, 74};
    const Vec2 half{66, 64};
    // The lock state changes just the base colour and adds the padlock; the geometry is shared, so
    // either picture can replace the other without a shift.
    const Color base = locked ? hex(0x9aa3b0) : hex(0xffb02e);
    p.shadow(roundRect(c + Vec2{0, 6}, half, 30, 0, {}, p.bounds()), {0, 3}, 5,
             withAlpha(kInk, 0.35f));
    p.roundRect(c + Vec2{0, 6}, half + Vec2{kUiOutline, kUiOutline}, 30 + kUiOutline, kInk);
    p.roundRect(c + Vec2{0, 6}, half, 30, shade(base, -0.35f));
    p.roundRect(c, half + Vec2{kUiOutline, kUiOutline}, 30 + kUiOutline, kInk);
    const Mask face = roundRect(c, half, 30, 0, {}, p.bounds());
    p.fill(face, Paint::linear({0, c.y - half.y}, {0, c.y + half.y},
                               {{0, shade(base, 0.35f)}, {0.5f, base}, {1, shade(base, -0.12f)}}));
    p.pushClip(face);
    p.roundRect(c - Vec2{0, 34}, {half.x - 14, 20}, 18, withAlpha(kWhite, 0.3f), 0, Edge{2});
    shadeInside(p, face, {0, -6}, 3, withAlpha(shade(base, -0.4f), 0.45f));
    p.popClip();
    if (locked) {
        // Padlock.
        const Vec2 l = c + Vec2{0, 6};
        // The shackle's ends stop at y = 68, and the lock body drawn next starts its ink at y = 67
        // and hides them. A stroke of 17 under one of 8 leaves 4.5 px of ink on each side.
        p.polyline(arcPoints(l - Vec2{0, 12}, 17, 20, 180, 360, 16), 17, kInk);
        p.polyline(arcPoints(l - Vec2{0, 12}, 17, 20, 180, 360, 16), 8, hex(0xd8dde4));
        p.roundRect(l + Vec2{0, 12}, {31, 25}, 8, kInk);
        p.roundRect(l + Vec2{0, 12}, {26, 20}, 5,
                    Paint::linear(l, l + Vec2{0, 32}, hex(0xffd84a), hex(0xe09a0a)));
        p.circle(l + Vec2{0, 8}, 6, kInk);
        p.line(l + Vec2{0, 10}, l + Vec2{0, 22}, 5, kInk);
    }
    return img;
}

// An inked groove with a shadow along its top edge: the bed of progress bars and sliders.
Image groove(int height, Color fill, float shadowDrop, float shadowBlur) {
    Image img(500, height);
    Painter p(img);
    const Vec2 c = centreOf(img);
    // The radius equals half the height of the inked shape, which makes the ends full half
    // circles. At height 40 the ink is 38 high with radius 19 and the track 30 high with radius
    // 15. The height must exceed 10, or the track has no extent left.
    const float radius = height / 2.0f - 1;
    p.roundRect(c, c - Vec2{1, 1}, radius, kInk);
    const Mask track = roundRect(c, c - Vec2{5, 5}, radius - 4, 0, {}, p.bounds());
    p.fill(track, fill);
    p.pushClip(track);
    shadeInside(p, track, {0, shadowDrop}, shadowBlur, withAlpha(hex(0x0a0612), 0.5f));
    p.popClip();
    return img;
}

Image progressBack() {
    return groove(40, hex(0x3a2f45), 5, 3);
}

Image progressFill() {
    Image img(500, 40);
    Painter p(img);
    const Vec2 c = centreOf(img);
    const Color base = hex(0x6bd83a);
    // Inset 5 and radius 15 match the track that groove makes at height 40, so the fill covers the
    // track and leaves its ink rim visible. Change both together.
    const Mask bar = roundRect(c, c - Vec2{5, 5}, 15, 0, {}, p.bounds());
    p.fill(bar, Paint::linear({0, 5}, {0, 35},
                              {{0, shade(base, 0.35f)}, {0.5f, base}, {1, shade(base, -0.2f)}}));
    p.pushClip(bar);
    p.roundRect({c.x, 13}, {c.x - 18, 4}, 4, withAlpha(kWhite, 0.5f));
    p.popClip();
    return img;
}

Image slider() {
    return groove(28, hex(0x5a4a6a), 4, 2);
}

Image sliderKnob() {
    Image img(64, 64);
    Painter p(img);
    const Vec2 c{32, 30};
    p.shadow(circle(c, 24, {}, p.bounds()), {0, 3}, 4, withAlpha(kInk, 0.4f));
    p.circle(c, 24 + kUiOutline * 0.8f, kInk);
    p.circle(c, 24, Paint::linear({0, c.y - 24}, {0, c.y + 24}, hex(0xfff3b0), kGoldDark));
    // The inner disc runs dark to light while the outer one runs light to dark, which makes the
    // middle look dished.
    p.circle(c, 15, Paint::linear({0, c.y - 15}, {0, c.y + 15}, kGoldDark, kGold));
    highlight(p, c - Vec2{7, 11}, 8, 4, 0.7f, -20);
    return img;
}

Image white() {
    Image img(4, 4);
    // Sets all four channels of each pixel, alpha included, which gives opaque white.
    for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = 255;
    return img;
}

}  // namespace

// Paints every picture at once and files it under its name. The four numbers are nine-slice
// borders in pixels; the first and third lie along the width, and each opposite pair must stay
// below the canvas size.
void registerInterfacePictures(PictureLibrary& lib) {
    addUi(lib, "Panel", panel(), 70, 70, 70, 70);                   // 600 x 400
    addUi(lib, "PanelDark", panelDark(), 44, 44, 44, 44);           // 600 x 400
    // The vertical borders take 56 + 50 = 106 of 110 px, so just 4 rows are left to stretch.
    addUi(lib, "ButtonGreen", button(kGreen), 56, 56, 56, 50);      // 300 x 110
    addUi(lib, "ButtonBlue", button(kBlue), 56, 56, 56, 50);        // 300 x 110
    addUi(lib, "ButtonRed", button(kRed), 56, 56, 56, 50);          // 300 x 110
    addUi(lib, "ButtonYellow", button(kYellow), 56, 56, 56, 50);    // 300 x 110
    addUi(lib, "ButtonRound", buttonRound());                       // 120 x 120
    // The 150 px side borders hold the tails, which reach 120 px in, so only the band is
    // stretched.
    addUi(lib, "Ribbon", ribbon(), 150, 60, 150, 60);               // 700 x 140
    addUi(lib, "LevelButton", levelButton(false));                  // 160 x 160
    addUi(lib, "LevelButtonLocked", levelButton(true));             // 160 x 160
    // Back and fill share size and borders, so at equal sizes their rounded ends stay aligned.
    addUi(lib, "ProgressBarBack", progressBack(), 20, 16, 20, 16);  // 500 x 40
    addUi(lib, "ProgressBarFill", progressFill(), 20, 16, 20, 16);  // 500 x 40
    addUi(lib, "Slider", slider(), 14, 12, 14, 12);                 // 500 x 28
    addUi(lib, "SliderKnob", sliderKnob());                         // 64 x 64
    addUi(lib, "White", white());                                   // 4 x 4
}

}  // namespace rb::art
