#include "platform/render/render_context.h"

#include <cmath>

namespace rb {

namespace {

// Cuts [a, b] at whole numbers; calls fn(from, to, tileStart) for each piece.
template <class Fn>
void forEachRepeat(float a, float b, Fn&& fn) {
    float from = a;
    while (from < b - 1e-6f) {
        const float tile = std::floor(from + 1e-6f);
        const float to = std::fmin(b, tile + 1);
        fn(from, to, tile);
        from = to;
    }
}

int repeatCount(float a, float b) {
    return static_cast<int>(std::ceil(b - 1e-6f) - std::floor(a + 1e-6f));
}

}  // namespace

int RenderContext::addRect(const Mat34& toWorld, Vec2 min, Vec2 max, UvRect uv, int picture,
                           Color tint, bool flipX, bool flipY) {
    const Vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    if (uv.max.x <= uv.min.x || uv.max.y <= uv.min.y) return 0;
    const bool inOne = uv.min.x >= 0 && uv.max.x <= 1 && uv.min.y >= 0 && uv.max.y <= 1;
    const int pieces =
        inOne ? 1 : repeatCount(uv.min.x, uv.max.x) * repeatCount(uv.min.y, uv.max.y);
    if (picture < 0 || inOne || pieces > kMaxPieces) {
        addPiece(toWorld, min, max, uv, picture, tint, flip);
        return 1;
    }
    const Vec2 size = max - min;
    const Vec2 uvSize = uv.max - uv.min;
    // The rectangle's local axes in window pixels (the mapping is affine), to
    // tell cheaply which pieces are in view.
    const Vec2 origin = toWindow(toWorld.apply({0, 0, 0}));
    const Vec2 axisX = toWindow(toWorld.apply({flip.x, 0, 0})) - origin;
    const Vec2 axisY = toWindow(toWorld.apply({0, flip.y, 0})) - origin;
    const auto offScreen = [&](float x0, float y0, float x1, float y1) {
        float loX = 1e30f, loY = 1e30f, hiX = -1e30f, hiY = -1e30f;
        for (const Vec2 l : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}}) {
            const Vec2 w = origin + axisX * l.x + axisY * l.y;
            loX = std::fmin(loX, w.x);
            loY = std::fmin(loY, w.y);
            hiX = std::fmax(hiX, w.x);
            hiY = std::fmax(hiY, w.y);
        }
        return hiX <= 0 || hiY <= 0 || loX >= view_.width || loY >= view_.height;
    };
    int added = 0;
    forEachRepeat(uv.min.x, uv.max.x, [&](float u0, float u1, float tu) {
        const float x0 = min.x + (u0 - uv.min.x) / uvSize.x * size.x;
        const float x1 = min.x + (u1 - uv.min.x) / uvSize.x * size.x;
        forEachRepeat(uv.min.y, uv.max.y, [&](float v0, float v1, float tv) {
            const float y0 = min.y + (v0 - uv.min.y) / uvSize.y * size.y;
            const float y1 = min.y + (v1 - uv.min.y) / uvSize.y * size.y;
            // A long tiled strip (the ground) is mostly off screen: only its
            // pieces in view are drawn.
            if (offScreen(x0, y0, x1, y1)) return;
            addPiece(toWorld, {x0, y0}, {x1, y1}, {{u0 - tu, v0 - tv}, {u1 - tu, v1 - tv}}, picture,
                     tint, flip);
            ++added;
        });
    });
    return added;
}

void RenderContext::addPiece(const Mat34& toWorld, Vec2 min, Vec2 max, UvRect uv, int picture,
                             Color tint, Vec2 flip) {
    DrawQuad q;
    q.picture = picture;
    q.tint = tint;
    // The picture's corners: top left, top right, bottom right, bottom left.
    const Vec2 local[4] = {{min.x, max.y}, {max.x, max.y}, {max.x, min.y}, {min.x, min.y}};
    for (int i = 0; i < 4; ++i)
        q.corners[i] = toWindow(toWorld.apply(Vec3(local[i].x * flip.x, local[i].y * flip.y, 0)));
    // Draw lists count v downwards from the picture's top edge.
    q.uv[0] = {uv.min.x, 1 - uv.max.y};
    q.uv[1] = {uv.max.x, 1 - uv.max.y};
    q.uv[2] = {uv.max.x, 1 - uv.min.y};
    q.uv[3] = {uv.min.x, 1 - uv.min.y};
    list_.add(q);
}

}  // namespace rb
