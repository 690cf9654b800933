#pragma once
// Which collision layers touch. Every pair touches until told otherwise; the
// names of the layers live in rb::Layers.
#include <array>
#include <cstdint>

#include "platform/core/layers.h"

namespace rb {

class LayerTable {
public:
    LayerTable() { masks_.fill(~std::uint32_t{0}); }

    // Layers outside 0..31 touch nothing.
    bool touch(int a, int b) const { return valid(a) && valid(b) && (masks_[a] >> b & 1u) != 0; }
    // Symmetric: (a, b) and (b, a) change together.
    void set(int a, int b, bool touch);
    // The layers that layer `a` touches, one bit each.
    std::uint32_t mask(int a) const { return valid(a) ? masks_[a] : 0; }

private:
    static bool valid(int layer) { return layer >= 0 && layer < Layers::kMax; }
    std::array<std::uint32_t, Layers::kMax> masks_;
};

}  // namespace rb
