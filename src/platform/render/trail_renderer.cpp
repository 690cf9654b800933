/*
 * Keeps a short history of an object's positions and draws it as a chain of quads. simulate() ages
 * the points, drops expired ones and updates or adds the newest; draw() makes a quad from each
 * neighbouring pair, with width and colour set by the points' ages. Enabled trails sit in one
 * shared list, which the render system walks to simulate them.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace rb {

namespace {

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void TrailRenderer::reflect(Fields& f) {
    f("time", time);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    f("startColor", startColor);
    f("endColor", endColor);
    f("minVertexDistance", minVertexDistance);
    f("sortingOrder", sortingOrder);
}

std::vector<TrailRenderer*>& TrailRenderer::enabledList() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}

void TrailRenderer::onEnabled() {
    count_ = 0;
    enabledList().push_back(this);
}

void TrailRenderer::onDisabled() {
    std::erase(enabledList(), this);
    count_ = 0;
}

void TrailRenderer::simulate(float dt) {
    // Points are stored newest first, so ages never fall along the array and expired points can be
    // trimmed from the end alone.
    for (int i = 0; i < count_; ++i) points_[i].age += dt;
    while (count_ > 0 && points_[count_ - 1].age > time) --count_;
    const Vec3 p = transform().position();
    z_ = p.z;
    const Vec2 at = p.xy();
    // The newest point rides with the object until it has moved far enough
    // from the one before.
    if (count_ > 0 && (at - points_[count_ > 1 ? 1 : 0].position).length() < minVertexDistance) {
        // With two or more points the distance is measured from points_[1], because points_[0] is
        // overwritten here and slow movement would otherwise never add up.
        points_[0] = {at, 0};
        return;
    }
    // Keeps at most 23 of the 24 points, so the shift by one stays inside the array; a full trail
    // loses its oldest. The ranges overlap, hence move_backward.
    const int kept = std::min(count_, kMaxPoints - 1);
    std::move_backward(points_.begin(), points_.begin() + kept, points_.begin() + kept + 1);
    points_[0] = {at, 0};
    count_ = kept + 1;
}

void TrailRenderer::draw(RenderContext& ctx) const {
    if (count_ < 2 || time <= 0) return;
    for (int i = 0; i + 1 < count_; ++i) {
        const Point& a = points_[i];
        const Point& b = points_[i + 1];
        const Vec2 d = b.position - a.position;
        const float len = d.length();
        if (len <= 0) continue;
        const Vec2 normal{-d.y / len, d.x / len};
        // Runs from 0 at the object to 1 at the end of a point's life. With the defaults, an age
        // of 0.05 gives 0.5 and a width of 0.1, so 0.05 to either side.
        const float ta = std::min(a.age / time, 1.0f), tb = std::min(b.age / time, 1.0f);
        const float wa = (startWidth + (endWidth - startWidth) * ta) * 0.5f;
        const float wb = (startWidth + (endWidth - startWidth) * tb) * 0.5f;
        DrawQuad q;
        q.tint = mix(startColor, endColor, (ta + tb) * 0.5f);
        if (q.tint.a <= 0) continue;
        q.corners[0] =
            ctx.toWindow({a.position.x + normal.x * wa, a.position.y + normal.y * wa, z_});
        q.corners[1] =
            ctx.toWindow({b.position.x + normal.x * wb, b.position.y + normal.y * wb, z_});
        q.corners[2] =
            ctx.toWindow({b.position.x - normal.x * wb, b.position.y - normal.y * wb, z_});
        q.corners[3] =
            ctx.toWindow({a.position.x - normal.x * wa, a.position.y - normal.y * wa, z_});
        ctx.list().add(q);
    }
}

}  // namespace rb
