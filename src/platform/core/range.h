#pragma once
// Sane ranges for numbers that content and scripts give the engine. Loading
// refuses a value outside its range with an error that names it, so nothing
// huge, tiny or infinite reaches physics or drawing.

namespace rb {

struct Range {
    float min;
    float max;
};

// A world of this size stays well inside what floats and Box2D handle, also
// after a few levels of parents multiply their scales.
inline constexpr Range kPositionRange{-1e6f, 1e6f};
inline constexpr Range kAngleRange{-1e6f, 1e6f};  // degrees
inline constexpr Range kScaleRange{-1e4f, 1e4f};

}  // namespace rb
