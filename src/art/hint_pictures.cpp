// The tutorial's hints in canvas pixels: a pointing hand and a fat arrow,
// warm and outlined in ink like the rest of the interface, so that they read
// over sky, hills and ground alike. Each is painted turned several ways; the
// registration notes where its tip lies, which is where a hint places it.
#include <cmath>

#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

// Maps a drawing made pointing up (tip at the origin, y down) to the picture:
// mirrored if asked, turned by `degrees` about the tip, scaled, and the tip
// put at `tip`.
struct Place {
    Vec2 tip;
    float degrees;
    float scale;
    bool mirrored = false;

    Vec2 operator()(Vec2 p) const {
        if (mirrored) p.x = -p.x;
        return tip + rotate(p * scale, degrees);
    }
    float len(float l) const { return l * scale; }
};

// A hand with its index finger out, seen from the back: the finger, three
// curled fingers, the palm, the thumb; then a sleeve cuff.
Mask handShape(const Place& at, float grow) {
    const Edge e = grownEdge(grow);
    const auto finger = [&](Vec2 a, Vec2 b, float r) {
        return capsule(at(a), at(b), at.len(r), e);
    };
    Mask m = finger({0, 13}, {0, 66}, 12.5f);
    m = Mask::unite(m, finger({21, 60}, {21, 72}, 11.5f));
    m = Mask::unite(m, finger({40, 64}, {40, 76}, 10.5f));
    m = Mask::unite(m, finger({56, 70}, {56, 80}, 9.5f));
    m = Mask::unite(m,
                    roundRect(at({28, 94}), {at.len(33), at.len(25)}, at.len(17), at.degrees, e));
    m = Mask::unite(m, capsule(at({-8, 96}), at({-19, 72}), at.len(10.5f), at.len(9), e));
    return m;
}

Mask cuffShape(const Place& at, float grow) {
    return roundRect(at({30, 126}), {at.len(32), at.len(11)}, at.len(6), at.degrees,
                     grownEdge(grow));
}

Image hand(int w, int h, Place at) {
    Image img(w, h);
    Painter p(img);
    const Mask body = handShape(at, 0);
    const Mask cuff = cuffShape(at, 0);
    p.shadow(Mask::unite(body, cuff), {4, 7}, 7, withAlpha(kInk, 0.35f));
    p.fill(Mask::unite(handShape(at, 5), cuffShape(at, 5)), kInk);
    const Vec2 top = at({0, 0}), bottom = at({30, 130});
    p.fill(body, Paint::linear(top, bottom, shade(kSkin, 0.25f), kSkin));
    p.pushClip(body);
    shadeInside(p, body, rotate({at.len(-4), at.len(-5)}, at.degrees), 4,
                withAlpha(kSkinDark, 0.8f));
    p.popClip();
    // The lines between the curled fingers and the fingernail.
    for (const float x : {30.5f, 48.5f})
        p.line(at({x, 66}), at({x, 78}), at.len(2.5f), withAlpha(kInk, 0.55f));
    p.ellipse(at({0, 12}), at.len(6), at.len(7.5f), withAlpha(kWhite, 0.55f), at.degrees);
    // A white cuff with a blue band.
    p.fill(cuff, Paint::linear(at({30, 115}), at({30, 137}), kWhite, hex(0xd8e4f0)));
    p.line(at({4, 126}), at({56, 126}), at.len(4), hex(0x3aa0f0));
    return img;
}

// A fat arrow pointing down (turned by `degrees`), gold with an ink rim.
Image arrow(int size, float degrees) {
    Image img(size, size);
    Painter p(img);
    const Vec2 c{size * 0.5f, size * 0.5f};
    const float s = size / 100.0f;
    const std::vector<Vec2> shape{{-14, -42}, {14, -42}, {14, 2}, {34, 2},
                                  {0, 42},    {-34, 2},  {-14, 2}};
    std::vector<Vec2> pts;
    for (const Vec2 q : shape) pts.push_back(c + rotate(q * s, degrees));
    p.shadow(softPolygon(pts, 0), rotate({3, 5}, 0), 5, withAlpha(kInk, 0.35f));
    p.fill(softPolygon(pts, 5 * s, 3), kInk);
    const Mask face = softPolygon(pts, 0, 3);
    p.fill(face, Paint::linear(c + rotate({0, -42 * s}, degrees), c + rotate({0, 42 * s}, degrees),
                               shade(kYellow, 0.3f), kGoldDark));
    p.pushClip(face);
    shadeInside(p, face, rotate({-4 * s, 0}, degrees), 3, withAlpha(kWhite, 0.5f));
    p.popClip();
    return img;
}

}  // namespace

void registerHintPictures(PictureLibrary& lib) {
    // 156 x 220, pointing down: fingertip at (0.625, 0.06) from the bottom
    // left, the thumb to the right; flipped, at (0.29, 0.06), the thumb to the left.
    addUi(lib, "HintHandDown", hand(156, 220, {{97.5f, 207}, 180, 1.36f}));
    addUi(lib, "HintHandDownFlipped", hand(156, 220, {{45, 207}, 180, 1.36f, true}));
    // 100 x 100 each, tip at the middle of the edge they point at.
    addUi(lib, "HintArrowDown", arrow(100, 0));
    addUi(lib, "HintArrowLeft", arrow(100, 90));
    addUi(lib, "HintArrowRight", arrow(100, -90));
}

}  // namespace rb::art
