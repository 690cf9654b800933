#pragma once
// Drawn frames: the whole frame with its draw list built and drawn by the
// SDL renderer (offscreen, in software), steady and while a finger drags.
#include <string>

#include "app/frame_stats.h"

namespace rb {

struct DrawnFrames {
    FrameStats steady;
    FrameStats dragging;
    bool built = false;
};

// `stress` adds the stress scene's load to the level first.
DrawnFrames benchDrawnFrames(const std::string& assetsDir, const std::string& level, bool stress);

}  // namespace rb
