// Pictures of the win screen's four-star offer, in canvas pixels: the bow
// that drops onto the reward button and the light that sweeps over it.
#include <cmath>

#include "art/picture_groups.h"
#include "art/picture_kit.h"

namespace rb::art {

namespace {

using namespace palette;

// A ribbon bow: two loops, two tails and a knot, in gold.
Image giftBow() {
    Image img(160, 110);
    Painter p(img);
    const Paint ribbon = Paint::linear({0, 10}, {0, 100}, hex(0xfff07a), kGoldDark);
    const Paint tail = Paint::linear({0, 50}, {0, 104}, kGold, kGoldDark);
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<Vec2> t{{80 + side * 6, 56},
                                  {80 + side * 40, 100},
                                  {80 + side * 24, 104},
                                  {80 + side * 16, 92},
                                  {80 + side * 2, 62}};
        p.fill(softPolygon(t, kOutline), kInk);
        p.fill(softPolygon(t, 0), tail);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 c{80 + side * 36, 40};
        p.ellipse(c, 38, 24, kInk, side * 22);
        p.ellipse(c, 33, 19, ribbon, side * 22);
        p.ellipse(c + Vec2{side * 4, 2}, 14, 6, withAlpha(kGoldDark, 0.9f), side * 22);
    }
    p.roundRect({80, 46}, {17, 19}, 8, kInk);
    p.roundRect({80, 46}, {12, 14}, 6, Paint::linear({0, 32}, {0, 60}, hex(0xfff07a), kGold));
    highlight(p, {52, 30}, 12, 4, 0.75f, -20);
    highlight(p, {108, 30}, 12, 4, 0.6f, 20);
    return img;
}

// A soft band of light, brightest along its middle.
Image shine() {
    Image img(420, 90);
    Painter p(img);
    p.fill(rect(0, 0, 420, 90), Paint::linear({0, 0}, {0, 90},
                                              {{0, withAlpha(kWhite, 0)},
                                               {0.5f, withAlpha(kWhite, 0.7f)},
                                               {1, withAlpha(kWhite, 0)}}));
    return img;
}

}  // namespace

void registerRewardPictures(PictureLibrary& lib) {
    addUi(lib, "GiftBow", giftBow());  // 160 x 110
    addUi(lib, "Shine", shine());      // 420 x 90
}

}  // namespace rb::art
