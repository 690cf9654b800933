/*
 * Places a UI object's rectangle in canvas space and tests points against it. Size and pivot come
 * from the UIRect or the defaults, the transform carries the four corners over, and hit tests work
 * on the resulting quad, so rotation counts. min() and max() give only the upright box around it.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"

namespace rb {

void UIRect::reflect(Fields& f) {
    f("size", size);
    f("pivot", pivot);
}

Vec2 CanvasQuad::min() const {
    Vec2 m = corners[0];
    for (const Vec2& c : corners) m = {std::min(m.x, c.x), std::min(m.y, c.y)};
    return m;
}

Vec2 CanvasQuad::max() const {
    Vec2 m = corners[0];
    for (const Vec2& c : corners) m = {std::max(m.x, c.x), std::max(m.y, c.y)};
    return m;
}

Vec2 rectSizeOf(const GameObject& o) {
    const UIRect* r = o.getComponent<UIRect>();
    return r ? r->size : Vec2{100, 100};
}

Vec2 rectPivotOf(const GameObject& o) {
    const UIRect* r = o.getComponent<UIRect>();
    return r ? r->pivot : Vec2{0.5f, 0.5f};
}

CanvasQuad canvasQuadOf(const GameObject& o) {
    const Vec2 size = rectSizeOf(o);
    const Vec2 pivot = rectPivotOf(o);
    // The pivot is the local origin: a width of 200 with pivot 0.25 runs from -50 to 150.
    const float left = -pivot.x * size.x, right = left + size.x;
    const float bottom = -pivot.y * size.y, top = bottom + size.y;
    const Transform& t = o.transform();
    CanvasQuad q;
    q.corners[0] = t.transformPoint({left, top, 0}).xy();
    q.corners[1] = t.transformPoint({right, top, 0}).xy();
    q.corners[2] = t.transformPoint({right, bottom, 0}).xy();
    q.corners[3] = t.transformPoint({left, bottom, 0}).xy();
    return q;
}

bool quadContains(const CanvasQuad& q, Vec2 p) {
    // Inside a convex quad: on the same side of all four edges, whichever way
    // round the corners go (a mirrored object turns them around).
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = q.corners[i], b = q.corners[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0) ++positive;
        if (cross < 0) ++negative;
    }
    // A point on an edge gives a zero cross product, which counts for neither side and so does not
    // exclude it. The sum rules out a quad shrunk to a single point, where all four are zero.
    return (positive == 0 || negative == 0) && positive + negative > 0;
}

bool rectContains(const GameObject& o, Vec2 canvasPoint) {
    return quadContains(canvasQuadOf(o), canvasPoint);
}

}  // namespace rb
