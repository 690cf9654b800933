/*
 * Compares pixels of a rendered Image with an expected colour: one pixel within a tolerance, or a
 * region by exact match. A failed tolerant check prints the position and all four channels, though
 * alpha is not compared.
 */
#pragma once
// Small helpers for looking at rendered pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/image.h"

namespace rb::testing {

struct Rgb {
    // Channels run from 0 to 255 like the bytes of an Image, unlike the 0 to 1 floats of draw
    // colours.
    int r, g, b;
};

inline std::string describe(const Image& img, int x, int y) {
    const auto* p = img.at(x, y);
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + std::to_string(p[0]) +
           "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," + std::to_string(p[3]);
}

inline ::testing::AssertionResult pixelNear(const Image& img, int x, int y, Rgb want,
                                            int tolerance = 6) {
    const auto* p = img.at(x, y);
    // The bytes promote to int, so a darker channel gives a negative difference instead of
    // wrapping.
    if (std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
        std::abs(p[2] - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << describe(img, x, y) << ", want " << want.r << "," << want.g << "," << want.b;
}

inline bool sameRgb(const std::uint8_t* p, Rgb c) {
    return p[0] == c.r && p[1] == c.g && p[2] == c.b;
}

// Pixels in [x0,x1) x [y0,y1) that differ from `background`.
inline int countDiffering(const Image& img, int x0, int y0, int x1, int y1, Rgb background) {
    int n = 0;
    // Clipping to the image lets bounds run past its edges; an inverted region counts 0.
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x)
            if (!sameRgb(img.at(x, y), background)) ++n;
    return n;
}

}  // namespace rb::testing
