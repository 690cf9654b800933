#pragma once
// A picture in memory: 8-bit RGBA, straight alpha, rows top to bottom.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rb {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
    bool empty() const { return width == 0 || height == 0; }
};

}  // namespace rb
