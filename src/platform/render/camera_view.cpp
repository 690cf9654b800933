#include "platform/render/camera_view.h"

namespace rb {

bool intersectPlaneZ(const Ray& ray, float z, Vec3& out) {
    if (std::fabs(ray.direction.z) < 1e-8f) return false;
    const float t = (z - ray.origin.z) / ray.direction.z;
    if (t < 0) return false;
    out = ray.origin + ray.direction * t;
    out.z = z;
    return true;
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
