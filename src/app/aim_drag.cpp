/*
 * Turns an angle and a strength into the start and end of a drag on the reference canvas. aimDrag
 * gets the world length from PlayerController, converts it to canvas pixels through the camera,
 * and starts where freeCanvasPoint finds no interface element.
 */
#include "app/aim_drag.h"

#include <cmath>

#include "app/game_host.h"
#include "platform/core/reference_canvas.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "shooting/PlayerController.h"

namespace rb {

CanvasMapping referenceCanvas(GameHost& host) {
    const Runtime& rt = host.runtime();
    return CanvasMapping::fit(kReferenceCanvas, rt.screenWidth(), rt.screenHeight());
}

Vec2 freeCanvasPoint(GameHost& host) {
    const CanvasMapping m = referenceCanvas(host);
    const Vec2 centre = kReferenceCanvas * 0.5f;
    for (int gy = 0; gy < 9; ++gy)
        for (int gx = 0; gx < 16; ++gx) {
            // Offsets switch sides in steps of 60: gx 0 and 1 give 0, 2 gives -60, 3 gives +60,
            // and 15 gives +420.
            const Vec2 canvas{centre.x + (gx % 2 ? 1 : -1) * 60.0f * (gx / 2),
                              centre.y + (gy % 2 ? 1 : -1) * 60.0f * (gy / 2)};
            if (!host.ui().hitTest(m.canvasToScreen({canvas.x, kReferenceCanvas.y - canvas.y})))
                return canvas;
        }
    // With every grid point covered, the centre is returned all the same.
    return centre;
}

bool aimDrag(GameHost& host, float degrees, float strength, AimDrag& out, std::string& error) {
    const Camera* cam = Camera::main();
    if (!cam) {
        error = "aim needs a camera in the scene";
        return false;
    }
    const float angle = degrees * kDegToRad;
    const float worldLength = PlayerController::dragLengthFor(strength);
    // With a scale of 2 and 100 pixels per unit, one canvas pixel is 0.02 units, so a 3-unit drag
    // is 150 pixels long.
    const float unitsPerCanvasPixel = referenceCanvas(host).scale / cam->view().pixelsPerUnit();
    const float pixels = worldLength / unitsPerCanvasPixel;
    out.start = freeCanvasPoint(host);
    // World drag (dx, dy) = -(cos, sin) * length; canvas y grows downwards.
    out.end = {out.start.x - std::cos(angle) * pixels, out.start.y + std::sin(angle) * pixels};
    return true;
}

}  // namespace rb
