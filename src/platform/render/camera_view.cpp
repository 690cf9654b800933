/*
 * Converts between world and screen points for an orthographic view, fits the view's height to the
 * window and intersects rays with planes of constant z.
 */
#include "platform/render/camera_view.h"

#include <algorithm>

namespace rb {

bool intersectPlaneZ(const Ray& ray, float z, Vec3& out) {
    if (std::fabs(ray.direction.z) < 1e-8f) return false;
    const float t = (z - ray.origin.z) / ray.direction.z;
    // The plane lies behind the ray's origin; `out` is left as it was.
    if (t < 0) return false;
    out = ray.origin + ray.direction * t;
    out.z = z;
    return true;
}

float fittedHalfHeight(float halfHeight, float minWidth, int width, int height) {
    if (minWidth <= 0 || width <= 0 || height <= 0) return halfHeight;
    // With halfHeight 13.5 and minWidth 48, a 1920x1080 window keeps 13.5, while a square one
    // needs 24 to show the full width.
    return std::max(halfHeight, 0.5f * minWidth * static_cast<float>(height) / width);
}

Vec2 CameraView::worldToScreen(Vec3 world) const {
    const float k = pixelsPerUnit();
    return {(world.x - position.x) * k + width * 0.5f, (world.y - position.y) * k + height * 0.5f};
}

Vec3 CameraView::screenToWorld(Vec2 screen, float z) const {
    const float k = pixelsPerUnit();
    return {position.x + (screen.x - width * 0.5f) / k, position.y + (screen.y - height * 0.5f) / k,
            z};
}

Ray CameraView::screenPointToRay(Vec2 screen) const {
    return {screenToWorld(screen, position.z + nearClip), {0, 0, 1}};
}

}  // namespace rb
