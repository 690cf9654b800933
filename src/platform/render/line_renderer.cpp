/*
 * Turns a list of points into draw commands for one frame. draw() first brings the points to world
 * space in the scratch list world_, then picks a path: a plain line of one width and colour
 * becomes a single DrawLine, anything else goes to drawSegments(), which reads world_ and emits
 * quads. So drawSegments() relies on draw() having just refilled world_.
 */
#include "platform/render/line_renderer.h"

#include <cmath>

#include "platform/core/transform.h"

namespace rb {

namespace {

Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void LineRenderer::reflect(Fields& f) {
    f("positions", positions);
    f("useWorldSpace", useWorldSpace);
    f("inParentSpace", inParentSpace);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    // One colour for the whole line; the two ends, read after it, may override it.
    Color whole = f.mode() == Fields::Mode::Save ? startColor : Color{-1, -1, -1, -1};
    f("color", whole);
    // A red still at -1 means no "color" was read, so both ends keep their values.
    if (f.mode() == Fields::Mode::Load && whole.r >= 0) startColor = endColor = whole;
    f("startColor", startColor);
    f("endColor", endColor);
    f("sortingOrder", sortingOrder);
    f("picture", picture);
    f("textureMode", textureMode);
}

void LineRenderer::draw(RenderContext& ctx) const {
    if (positions.size() < 2 || (startColor.a <= 0 && endColor.a <= 0)) return;
    world_.clear();
    static const Mat34 identity;
    // An object without a parent gets the identity here, so its parent-space positions count as
    // world positions. useWorldSpace wins over inParentSpace.
    const Transform* space = inParentSpace ? transform().parent() : &transform();
    const Mat34& m = space ? space->localToWorld() : identity;
    for (const Vec3& p : positions) world_.push_back(useWorldSpace ? p : m.apply(p));

    // A DrawLine holds one width and one colour, so a picture, a taper or a gradient needs quads.
    if (picture.id() < 0 && startWidth == endWidth && startColor == endColor) {
        DrawLine& line = ctx.list().addLine();
        for (const Vec3& p : world_) line.points.push_back(ctx.toWindow(p));
        line.width = startWidth * ctx.view().pixelsPerUnit();
        line.color = startColor;
        return;
    }
    drawSegments(ctx);
}

void LineRenderer::drawSegments(RenderContext& ctx) const {
    float total = 0;
    for (size_t i = 1; i < world_.size(); ++i)
        total += (world_[i].xy() - world_[i - 1].xy()).length();
    // Guards the divisions by total below when all points coincide in xy.
    if (total <= 0) return;
    const PictureInfo* info = picture.info();
    const int id = info ? picture.id() : -1;
    // World length of one copy of the picture when tiling.
    float tileLength = 0;
    if (info && textureMode == LineTextureMode::Tile && info->height > 0)
        tileLength = std::fmax(startWidth, endWidth) * info->width / info->height;
    // Too many copies would flood the draw list; the picture is then stretched once over the line
    // instead.
    if (tileLength > 0 && total / tileLength > RenderContext::kMaxPieces) tileLength = 0;

    float along = 0;
    for (size_t i = 1; i < world_.size(); ++i) {
        const Vec2 a = world_[i - 1].xy(), b = world_[i].xy();
        const float len = (b - a).length();
        // A repeated point has no direction to divide out, and skipping it leaves `along` correct.
        if (len <= 0) continue;
        const Vec2 dir = (b - a) / len;
        const Vec2 normal{-dir.y, dir.x};
        const float t0 = along / total, t1 = (along + len) / total;
        const float u0 = tileLength > 0 ? along / tileLength : t0;
        const float u1 = tileLength > 0 ? (along + len) / tileLength : t1;
        // A quad carries one tint, so a gradient steps from segment to segment, each taking the
        // colour at its middle.
        const Color tint = lerp(startColor, endColor, (t0 + t1) * 0.5f);
        // Cut where the picture repeats, so every piece maps into one copy.
        float from = u0;
        // Tiled u from 0.5 to 2.25 gives the pieces 0.5-1, 1-2 and 2-2.25; the small tolerance
        // keeps rounding from adding a sliver at a whole number. A stretched segment takes one
        // pass.
        while (from < u1 - 1e-6f) {
            const float tile = tileLength > 0 ? std::floor(from + 1e-6f) : 0;
            const float to = tileLength > 0 ? std::fmin(u1, tile + 1) : u1;
            const float k0 = (from - u0) / (u1 - u0), k1 = (to - u0) / (u1 - u0);
            const Vec2 p0 = a + (b - a) * k0, p1 = a + (b - a) * k1;
            const float tt0 = t0 + (t1 - t0) * k0, tt1 = t0 + (t1 - t0) * k1;
            const float w0 = (startWidth + (endWidth - startWidth) * tt0) * 0.5f;
            const float w1 = (startWidth + (endWidth - startWidth) * tt1) * 0.5f;
            DrawQuad q;
            q.picture = id;
            q.tint = tint;
            q.corners[0] = ctx.toWindow(Vec3(p0 + normal * w0));
            q.corners[1] = ctx.toWindow(Vec3(p1 + normal * w1));
            q.corners[2] = ctx.toWindow(Vec3(p1 - normal * w1));
            q.corners[3] = ctx.toWindow(Vec3(p0 - normal * w0));
            q.uv[0] = {from - tile, 0};
            q.uv[1] = {to - tile, 0};
            q.uv[2] = {to - tile, 1};
            q.uv[3] = {from - tile, 1};
            ctx.list().add(q);
            from = to;
        }
        // Carried over the corners, so picture, width and colour run on from one segment to the
        // next.
        along += len;
    }
}

}  // namespace rb
