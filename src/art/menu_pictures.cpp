// Pictures of the main menu and its windows, in canvas pixels: the menu's
// symbols (exit, more games, rewarded video, endless mode, a tick, a page
// arrow), the daily gift, the sun rays behind today's gift, the timer badge
// and the swipe hint of the act strip.
#include <cmath>

#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

Image exitIcon() {
    return symbolIcon([](float g) {
        const Vec2 c{48, 52};
        const Mask ring = polyline(arcPoints(c, 26, 26, -55, 235, 30), 11 + 2 * g);
        return Mask::unite(ring, capsule({48, 16}, {48, 46}, 6.5f, 6.5f, grownEdge(g)));
    });
}

Image moreIcon() {
    return symbolIcon([](float g) {
        Mask m;
        for (const float x : {32.0f, 64.0f})
            for (const float y : {32.0f, 64.0f})
                m = Mask::unite(m, roundRect({x, y}, {11, 11}, 5, 0, grownEdge(g)));
        return m;
    });
}

Image videoIcon() {
    return symbolIcon([](float g) {
        const Mask screen = roundRect({44, 50}, {28, 22}, 8, 0, grownEdge(g));
        const Mask lens = softPolygon({{74, 40}, {88, 30}, {88, 70}, {74, 60}}, g, 3);
        const Mask camera = Mask::unite(screen, lens);
        if (g > 0) return camera;
        return Mask::subtract(camera, polygon({{36, 38}, {56, 50}, {36, 62}}));
    });
}

Image infinityIcon() {
    return symbolIcon([](float g) {
        std::vector<Vec2> loop;
        for (int i = 0; i <= 64; ++i) {
            const float t = 6.2831853f * i / 64;
            const float d = 1 + std::sin(t) * std::sin(t);
            loop.push_back({48 + 34 * std::cos(t) / d, 50 + 34 * std::sin(t) * std::cos(t) / d});
        }
        return polyline(loop, 10 + 2 * g, true);
    });
}

Image checkIcon() {
    return symbolIcon([](float g) { return polyline({{22, 50}, {40, 68}, {74, 30}}, 14 + 2 * g); });
}

// Points right; turned half round it points left.
Image chevronIcon() {
    return symbolIcon([](float g) { return polyline({{36, 22}, {62, 48}, {36, 74}}, 15 + 2 * g); });
}

// A red box with a gold ribbon and bow.
Image gift(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = size / 160.0f;
    auto at = [s](float x, float y) { return Vec2{x * s, y * s}; };
    const Color red = hex(0xe8403f), redDark = hex(0xa61e2b);
    p.shadow(roundRect(at(80, 100), at(58, 48), 10 * s, 0, {}, p.bounds()), at(0, 6), 8 * s,
             withAlpha(kInk, 0.35f));
    // Bow loops behind the lid.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 c = at(80 + side * 24, 38);
        p.ellipse(c, 26 * s, 17 * s, kInk, side * 28);
        p.ellipse(c, 20 * s, 11 * s, Paint::linear(at(0, 22), at(0, 54), hex(0xfff07a), kGoldDark),
                  side * 28);
    }
    p.roundRect(at(80, 106), at(54, 40), 9 * s, kInk);
    p.roundRect(at(80, 106), at(49, 35), 6 * s, Paint::linear(at(0, 72), at(0, 140), red, redDark));
    p.roundRect(at(80, 66), at(62, 16), 8 * s, kInk);
    p.roundRect(at(80, 66), at(57, 11), 6 * s,
                Paint::linear(at(0, 56), at(0, 76), hex(0xff7a6b), red));
    for (const Vec2 half : {at(11, 16), at(11, 40)}) {
        const Vec2 c = half.y < 20 * s ? at(80, 66) : at(80, 106);
        p.roundRect(c, half + Vec2{4 * s, 0}, 2 * s, kInk);
        p.roundRect(c, half - Vec2{1 * s, 4 * s}, 2 * s,
                    Paint::linear(at(70, 0), at(90, 0), hex(0xfff07a), kGoldDark));
    }
    p.circle(at(80, 46), 11 * s, kInk);
    p.circle(at(80, 46), 7 * s, kGold);
    highlight(p, at(50, 62), 12 * s, 4 * s, 0.7f);
    return img;
}

// Soft gold rays for the gift of the day.
Image rays() {
    Image img(260, 260);
    Painter p(img);
    const Vec2 c{130, 130};
    for (int i = 0; i < 12; ++i) {
        const float a = i * 30.0f * 0.0174533f, w = 0.13f;
        const std::vector<Vec2> ray{c, c + Vec2{std::cos(a - w), std::sin(a - w)} * 128,
                                    c + Vec2{std::cos(a + w), std::sin(a + w)} * 128};
        p.polygon(ray, withAlpha(hex(0xfff0a0), 0.55f));
    }
    p.circle(c, 120,
             Paint::radial(c, 120,
                           {{0, withAlpha(hex(0xfff6c0), 0.9f)},
                            {0.5f, withAlpha(hex(0xffd84a), 0.35f)},
                            {1, withAlpha(hex(0xffd84a), 0)}}));
    return img;
}

// A small red pill for counters and timers; nine-sliced.
Image badge() {
    Image img(120, 56);
    Painter p(img);
    const Vec2 c{60, 28};
    p.roundRect(c, {56, 24}, 22, kInk);
    p.roundRect(c, {52, 20}, 19, Paint::linear({0, 8}, {0, 48}, hex(0xff6a6a), hex(0xc8283a)));
    p.roundRect(c - Vec2{0, 9}, {40, 5}, 5, withAlpha(kWhite, 0.3f));
    return img;
}

// A pointing hand between two arrows: swipe sideways.
Image swipeHint() {
    return symbolIcon(
        [](float g) {
            const Edge e = grownEdge(g);
            Mask hand = capsule({72, 36}, {72, 96}, 11, 11, e);  // the pointing finger
            for (const float x : {92.0f, 110.0f, 126.0f})        // the others, curled
                hand = Mask::unite(hand, capsule({x, 92}, {x, 104}, 9, 9, e));
            hand = Mask::unite(hand, roundRect({98, 122}, {33, 22}, 16, 0, e));  // the palm
            hand = Mask::unite(hand, capsule({66, 118}, {52, 100}, 9, 8, e));    // the thumb
            const Mask left = softPolygon({{14, 50}, {40, 32}, {40, 68}}, g, 3);
            const Mask right = softPolygon({{146, 50}, {120, 32}, {120, 68}}, g, 3);
            return Mask::unite(hand, Mask::unite(left, right));
        },
        160);
}

}  // namespace

void registerMenuPictures(PictureLibrary& lib) {
    addUi(lib, "IconExit", exitIcon());            // 96 x 96
    addUi(lib, "IconMore", moreIcon());            // 96 x 96
    addUi(lib, "IconVideo", videoIcon());          // 96 x 96
    addUi(lib, "IconInfinity", infinityIcon());    // 96 x 96
    addUi(lib, "IconCheck", checkIcon());          // 96 x 96
    addUi(lib, "IconChevron", chevronIcon());      // 96 x 96, points right
    addUi(lib, "Gift", gift(160));                 // 160 x 160
    addUi(lib, "Rays", rays());                    // 260 x 260
    addUi(lib, "Badge", badge(), 24, 24, 24, 24);  // 120 x 56
    addUi(lib, "SwipeHint", swipeHint());          // 160 x 160
}

}  // namespace rb::art
