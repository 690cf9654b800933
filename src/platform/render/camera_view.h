#pragma once
// The numbers of one orthographic view: where it looks, how much of the world
// it shows and onto how many pixels. Screen points have their origin at the
// bottom left with y up; window points (what a DrawList holds) at the top left
// with y down.
#include "platform/core/math.h"
#include "platform/core/reference_canvas.h"

namespace rb {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

// The point where the ray meets the plane at height z, if it does: false when
// the ray runs parallel to the plane or the plane lies behind its origin.
bool intersectPlaneZ(const Ray& ray, float z, Vec3& out);

// The half-height that shows at least `halfHeight` above and below the
// centre and at least `minWidth` across on a width x height screen.
float fittedHalfHeight(float halfHeight, float minWidth, int width, int height);

struct CameraView {
    Vec3 position{0, 0, -10};     // the camera looks toward +z from here
    float halfHeight = 13.5f;     // world units from the centre to the top edge
    float nearClip = 0.3f;        // distance of the near plane in front of the camera
    int width = kReferenceWidth;  // pixels
    int height = kReferenceHeight;

    float pixelsPerUnit() const { return height / (2 * halfHeight); }
    float halfWidth() const { return halfHeight * width / static_cast<float>(height); }

    Vec2 worldToScreen(Vec3 world) const;
    // The world point under a screen point, on the plane at height z.
    Vec3 screenToWorld(Vec2 screen, float z = 0) const;
    Ray screenPointToRay(Vec2 screen) const;
    Vec2 worldToWindow(Vec3 world) const {
        const float k = pixelsPerUnit();
        return {(world.x - position.x) * k + width * 0.5f,
                height * 0.5f - (world.y - position.y) * k};
    }
};

}  // namespace rb
