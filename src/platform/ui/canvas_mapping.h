#pragma once
// How a canvas of reference size sits in the window: scaled uniformly to fit
// and centred, with bars on the sides that do not fit (letterboxing).
//
// Canvas space: reference units, origin bottom left, y up. Screen space:
// window pixels, origin bottom left, y up (what Input reports). Window space:
// window pixels, origin top left, y down (what a DrawList holds).
#include "platform/core/math.h"
#include "platform/core/reference_canvas.h"

namespace rb {

struct CanvasMapping {
    Vec2 reference = kReferenceCanvas;
    Vec2 screen = kReferenceCanvas;
    float scale = 1;  // window pixels per canvas unit
    Vec2 offset;      // screen position of the canvas origin

    static CanvasMapping fit(Vec2 reference, int screenWidth, int screenHeight);

    Vec2 canvasToScreen(Vec2 c) const { return offset + c * scale; }
    Vec2 screenToCanvas(Vec2 s) const { return (s - offset) / scale; }
    Vec2 canvasToWindow(Vec2 c) const {
        const Vec2 s = canvasToScreen(c);
        return {s.x, screen.y - s.y};
    }
    Vec2 windowToCanvas(Vec2 w) const { return screenToCanvas({w.x, screen.y - w.y}); }
    // Reference pixels with the origin at the top left (as scripts give them).
    Vec2 referenceTopLeftToWindow(Vec2 r) const { return canvasToWindow({r.x, reference.y - r.y}); }
    Vec2 canvasToReferenceTopLeft(Vec2 c) const { return {c.x, reference.y - c.y}; }
};

}  // namespace rb
