#pragma once
// What the picture groups share: sizes, registration, and a few drawing idioms
// of the game's look (dark outline behind, shaded fill, soft highlight).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/painter.h"
#include "art/palette.h"
#include "platform/render/picture_library.h"

namespace rb::art {

// World pictures: 80 pixels per metre, twice the 40 px a metre takes on the
// 1920 x 1080 reference screen, so they stay sharp up to 2x zoom.
constexpr float kWorldPpu = 80;
// Outline width of world pictures, in pixels.
constexpr float kOutline = 4;

inline int px(float units) {
    return static_cast<int>(units * kWorldPpu + 0.5f);
}

// A transparent image of a world size.
inline Image worldImage(float widthUnits, float heightUnits) {
    return Image(px(widthUnits), px(heightUnits));
}

// Registers a world picture (after bleeding edge colours) at kWorldPpu.
int addWorld(PictureLibrary& lib, const std::string& name, Image image, Vec2 pivot = {0.5f, 0.5f});
// Registers an interface picture at one pixel per canvas unit, optionally nine-sliced.
int addUi(PictureLibrary& lib, const std::string& name, Image image, float left = 0,
          float bottom = 0, float right = 0, float top = 0);

// A shape drawn the game's way: the ink outline is the shape grown by `outline`,
// the fill is the shape itself. `shape` maps an Edge to a mask.
template <class Shape>
void inked(Painter& p, Shape&& shape, const Paint& fill, float outline = kOutline,
           Color ink = palette::kInk) {
    Edge grown;
    grown.grow = outline;
    p.fill(shape(grown), ink);
    p.fill(shape(Edge{}), fill);
}

// Wood with grain lines running along x (or along y).
Paint woodGrain(Color base, std::uint32_t seed, bool alongY = false, float scale = 1);
// Stone: soft blotches and fine speckles over a base colour. `period` > 0 makes it
// repeat every that many pixels along x.
Paint stoneSpeckle(Color base, std::uint32_t seed, float amount = 1, int period = 0);

// Darkens the lower right of a shape: a soft crescent of `color` inside the mask.
void shadeInside(Painter& p, const Mask& shape, Vec2 lightOffset, float blur, Color color);
// A soft white highlight ellipse.
void highlight(Painter& p, Vec2 c, float rx, float ry, float alpha = 0.6f, float degrees = 0);

// ---- symbol icons: white glyphs with a dark outline, readable on any button

// An edge pushed outwards by g pixels.
Edge grownEdge(float g);
// A polygon with its outline pushed out by `grow` and its corners rounded by `round`.
Mask softPolygon(const std::vector<Vec2>& pts, float grow, float round = 4);
// A glyph as a mask for a given outward growth.
using Glyph = std::function<Mask(float grow)>;
// The glyph in white with an ink outline and a soft drop shadow, size x size pixels.
Image symbolIcon(const Glyph& glyph, int size = 96);

}  // namespace rb::art
