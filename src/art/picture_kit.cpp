/*
 * Finishes drawn images for the picture library and supplies the paints, shading and icon look
 * that several pictures share. Registration bleeds edge colours into an image before moving it
 * into the library. The paints compute a colour from each pixel position, with noise chosen by a
 * seed. Shading and icons work on masks instead: these are grown, shifted or blurred, then filled
 * from back to front.
 */
#include "art/picture_kit.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"

namespace rb::art {

int addWorld(PictureLibrary& lib, const std::string& name, Image image, Vec2 pivot) {
    Painter::bleedEdges(image);
    return lib.add(name, std::move(image), kWorldPpu, pivot);
}

int addUi(PictureLibrary& lib, const std::string& name, Image image, float left, float bottom,
          float right, float top) {
    Painter::bleedEdges(image);
    const int id = lib.add(name, std::move(image), 1.0f);
    // One positive side is enough to pass all four borders on; with none, no border is set.
    if (left > 0 || bottom > 0 || right > 0 || top > 0) lib.setBorder(id, left, bottom, right, top);
    return id;
}

namespace {

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

Paint woodGrain(Color base, std::uint32_t seed, bool alongY, float scale) {
    return Paint::custom([=](Vec2 p) {
        const float u = (alongY ? p.y : p.x) / scale, v = (alongY ? p.x : p.y) / scale;
        // The noise changes over six times faster across the grain (0.16) than along it (0.025),
        // which stretches its blotches into streaks.
        const float n = fractalNoise(u * 0.025f, v * 0.16f, 3, seed);
        const float rings = n * 7;
        const float f = rings - std::floor(rings);
        // Rises from 0.7 to 0.9 and is back at 0 when f reaches 1, so there is no hard step where
        // f wraps.
        const float line = smoothstep(0.7f, 0.9f, f) * (1 - smoothstep(0.9f, 1.0f, f));
        Color c = mix(shade(base, 0.1f), shade(base, -0.08f), n);
        c = mix(c, shade(base, -0.3f), line * 0.75f);
        return c;
    });
}

Paint stoneSpeckle(Color base, std::uint32_t seed, float amount, int period) {
    return Paint::custom([=](Vec2 p) {
        // A whole number of cells has to fill the period, or the repeat would show a seam: period
        // 100 gives 7 cells of about 14.3 pixels.
        const int cells = std::max(1, static_cast<int>(std::lround(period / 14.0f)));
        const float cell = period > 0 ? float(period) / cells : 14.0f;
        const float blot = period > 0 ? tiledNoise(p.x / cell, p.y / cell, cells, seed)
                                      : fractalNoise(p.x / cell, p.y / cell, 2, seed);
        const int ix = static_cast<int>(std::floor(p.x)), iy = static_cast<int>(std::floor(p.y));
        // The double modulo brings negative columns into 0 to period - 1: column -1 with period
        // 100 becomes 99.
        const float grain =
            random2(period > 0 ? ((ix % period) + period) % period : ix, iy, seed + 7);
        float t = (blot - 0.5f) * 0.22f * amount;
        if (grain > 0.93f) t -= 0.12f * amount;
        if (grain < 0.04f) t += 0.1f * amount;
        return shade(base, t);
    });
}

// The light offset is cut to whole pixels, so 0.9 shifts nothing.
void shadeInside(Painter& p, const Mask& shape, Vec2 lightOffset, float blur, Color color) {
    // The part of the shape that a copy moved towards the light does not cover.
    const Mask lit =
        shape.shifted(static_cast<int>(lightOffset.x), static_cast<int>(lightOffset.y));
    Mask dark = Mask::subtract(shape, lit);
    // Blurring spreads the crescent past the outline, so it is cut back to the shape.
    if (blur > 0) dark = Mask::intersect(dark.blurred(blur), shape);
    p.fill(dark, color);
}

void highlight(Painter& p, Vec2 c, float rx, float ry, float alpha, float degrees) {
    p.ellipse(c, rx, ry, withAlpha(palette::kWhite, alpha), degrees, Edge{1.5f, 0, 0});
}

Edge grownEdge(float g) {
    Edge e;
    e.grow = g;
    return e;
}

Mask softPolygon(const std::vector<Vec2>& pts, float grow, float round) {
    // Half the stroke lies outside the points: grow 6 and round 4 give a width of 20 and reach 10
    // pixels out, 6 more than with grow 0.
    return Mask::unite(polygon(pts), polyline(pts, 2 * (grow + round), true));
}

Image symbolIcon(const Glyph& glyph, int size) {
    constexpr float kIconOutline = 6;
    Image img(size, size);
    Painter p(img);
    // The glyph is built twice, grown for the ink and plain for the white body on top, which
    // leaves a 6 pixel rim.
    const Mask outline = glyph(kIconOutline);
    p.shadow(outline, {0, 4}, 5, withAlpha(palette::kInk, 0.35f));
    p.fill(outline, palette::kInk);
    const Mask body = glyph(0);
    p.fill(body, Paint::linear({0, 10}, {0, float(size) - 10}, palette::kWhite, hex(0xdfe8f2)));
    return img;
}

}  // namespace rb::art
