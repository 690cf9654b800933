#pragma once
// What a shape is filled with: a flat colour, a linear or radial gradient, or
// a colour computed per pixel (textures).
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace rb::art {

struct ColorStop {
    float at;  // 0..1 along the gradient
    Color color;
};

class Paint {
public:
    Paint(Color c) : kind_(Kind::Solid), solid_(c) {}  // NOLINT: a colour is a paint

    static Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
    static Paint linear(Vec2 from, Vec2 to, Color a, Color b) {
        return linear(from, to, {{0, a}, {1, b}});
    }
    // t = distance from centre / radius; the ellipse form scales x and y apart.
    static Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops);
    static Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
        return radial(centre, radius, {{0, inner}, {1, outer}});
    }
    static Paint radial(Vec2 centre, float rx, float ry, std::vector<ColorStop> stops);
    static Paint custom(std::function<Color(Vec2)> colorAt);

    bool isSolid() const { return kind_ == Kind::Solid; }
    Color solid() const { return solid_; }
    // Colour at a pixel-space point.
    Color at(Vec2 p) const;
    // Colours at the centres of pixels x0 .. x0 + count - 1 of row y.
    void row(int y, int x0, int count, Color* out) const;

private:
    enum class Kind { Solid, Linear, Radial, Custom };
    Paint() = default;
    Color stopsAt(float t) const;
    Color lookup(float t) const;
    void buildTable();

    Kind kind_ = Kind::Solid;
    Color solid_;
    Vec2 from_, to_;
    Vec2 scale_{1, 1};
    std::vector<ColorStop> stops_;
    std::vector<Color> table_;  // stopsAt sampled over [0, 1]
    std::function<Color(Vec2)> custom_;
};

}  // namespace rb::art
