#pragma once
// A small anti-aliased software painter over an Image (straight alpha): shapes
// become coverage masks (shapes.h) that are filled with a paint and composited
// source-over. Coordinates are pixels, x right, y down.
#include <optional>
#include <vector>

#include "art/mask.h"
#include "art/paint.h"
#include "art/shapes.h"
#include "platform/render/image.h"

namespace rb::art {

class Painter {
public:
    explicit Painter(Image& image) : image_(image) {}

    Image& image() { return image_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    // The whole image; shapes built for this painter are clipped to it.
    PixelRect bounds() const { return {0, 0, image_.width, image_.height}; }

    // Source-over: covers the mask's pixels with the paint, scaled by opacity.
    void fill(const Mask& mask, const Paint& paint, float opacity = 1);
    // Destination-out: removes the image where the mask covers it.
    void erase(const Mask& mask, float amount = 1);
    // A blurred copy of the mask under what comes next: drop shadows and glows.
    void shadow(const Mask& mask, Vec2 offset, float blur, Color color);
    void glow(const Mask& mask, float radius, Color color, float strength = 1);

    // Later fills only land where the clip covers (intersected with any clip set before).
    void pushClip(const Mask& clip);
    void popClip();

    // Shorthands that build the shape for this image and fill it.
    void circle(Vec2 c, float r, const Paint& p, Edge e = {});
    void ellipse(Vec2 c, float rx, float ry, const Paint& p, float degrees = 0, Edge e = {});
    void roundRect(Vec2 c, Vec2 half, float radius, const Paint& p, float degrees = 0, Edge e = {});
    void line(Vec2 a, Vec2 b, float width, const Paint& p, Edge e = {});
    void polygon(const std::vector<Vec2>& points, const Paint& p);
    void polyline(const std::vector<Vec2>& points, float width, const Paint& p, bool closed = false,
                  Edge e = {});
    // A filled polygon with an outline centred on its edges.
    void outlinedPolygon(const std::vector<Vec2>& points, const Paint& p, Color outline,
                         float outlineWidth);

    // Fills the colour of fully transparent pixels from their neighbours, so that
    // linear filtering at the picture's edges does not pull in black.
    static void bleedEdges(Image& image, int passes = 2);

private:
    Image& image_;
    std::vector<Mask> clips_;
    std::vector<Color> colors_;  // one row of paint, reused
};

}  // namespace rb::art
