#pragma once
// Coverage of a shape over a rectangle of pixels: 0 outside, 1 inside, in
// between along anti-aliased or soft edges. Shapes become masks; the painter
// fills masks with paint. Pixels outside the rectangle have coverage 0.
#include <cstddef>
#include <vector>

namespace rb::art {

// Half-open pixel rectangle [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 > x0 ? x1 - x0 : 0; }
    int height() const { return y1 > y0 ? y1 - y0 : 0; }
    bool empty() const { return width() == 0 || height() == 0; }
    PixelRect intersect(const PixelRect& o) const;
    PixelRect unite(const PixelRect& o) const;
    PixelRect grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// The pixels touched by a box in continuous coordinates.
PixelRect pixelsOf(float x0, float y0, float x1, float y1);

class Mask {
public:
    Mask() = default;
    explicit Mask(PixelRect rect);

    const PixelRect& rect() const { return rect_; }
    bool empty() const { return rect_.empty(); }
    float at(int x, int y) const {
        if (x < rect_.x0 || y < rect_.y0 || x >= rect_.x1 || y >= rect_.y1) return 0;
        return values_[static_cast<std::size_t>(y - rect_.y0) * rect_.width() + (x - rect_.x0)];
    }
    // Row y of the rectangle, rect().width() values starting at x0.
    float* row(int y) { return &values_[static_cast<std::size_t>(y - rect_.y0) * rect_.width()]; }
    const float* row(int y) const {
        return &values_[static_cast<std::size_t>(y - rect_.y0) * rect_.width()];
    }

    // Total coverage, in pixels.
    float area() const;
    // Gaussian-like blur (three box passes); the rectangle grows to hold the spread.
    Mask blurred(float radius) const;
    // The same coverage moved by whole pixels.
    Mask shifted(int dx, int dy) const;
    Mask scaled(float factor) const;  // coverage times factor

    // Set operations on coverage.
    static Mask unite(const Mask& a, const Mask& b);      // max
    static Mask intersect(const Mask& a, const Mask& b);  // product
    static Mask subtract(const Mask& a, const Mask& b);   // a * (1 - b)

private:
    PixelRect rect_;
    std::vector<float> values_;
};

}  // namespace rb::art
