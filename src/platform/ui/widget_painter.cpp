/*
 * Adds an object's image, then its text, to the draw list. Points go from the object's own space
 * to the canvas, are shrunk there for a held button, clipped where the walk set a clip box, and
 * mapped to the window last. Images are cut at the box piece by piece, while a text is either left
 * out or added whole.
 */
#include "platform/ui/widget_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image_geometry.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rb {

namespace {

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

// Narrows [u0, u1] to the part of the segment a -> b (one coordinate) that
// lies within lo..hi. A segment across the other axis sets no limit.
void keepWithin(float a, float b, float lo, float hi, float& u0, float& u1) {
    // Also avoids dividing by zero below.
    if (a == b) return;
    // For a segment from 0 to 200 and limits 50 to 100, this gives 0.25 and 0.5. A segment running
    // backwards gives them in reverse, hence the swap.
    float v0 = (lo - a) / (b - a), v1 = (hi - a) / (b - a);
    if (v0 > v1) std::swap(v0, v1);
    u0 = std::max(u0, v0);
    u1 = std::min(u1, v1);
}

// Cuts an axis-aligned quad to the clip box, texture coordinates along;
// false when nothing is left. Other quads are kept whole when they touch
// the box at all.
bool clipQuad(Vec2 p[4], Vec2 uv[4], const std::pair<Vec2, Vec2>& clip) {
    Vec2 lo = p[0], hi = p[0];
    for (int i = 1; i < 4; ++i) {
        lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y)};
        hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y)};
    }
    // Compares bounding boxes; a quad that merely touches the edge gets past this test.
    if (hi.x < clip.first.x || lo.x > clip.second.x || hi.y < clip.first.y || lo.y > clip.second.y)
        return false;
    const Vec2 e1 = p[1] - p[0], e3 = p[3] - p[0];
    // The second case is a quad turned by a quarter, whose first edge runs vertically.
    const bool axisAligned = (e1.y == 0 && e3.x == 0) || (e1.x == 0 && e3.y == 0);
    if (!axisAligned) return true;
    // s runs from corner 0 to corner 1, t from corner 0 to corner 3.
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    // Each edge of an aligned quad changes in one coordinate only, so of each pair of calls at
    // most one narrows the range.
    keepWithin(p[0].x, p[1].x, clip.first.x, clip.second.x, s0, s1);
    keepWithin(p[0].y, p[1].y, clip.first.y, clip.second.y, s0, s1);
    keepWithin(p[0].x, p[3].x, clip.first.x, clip.second.x, t0, t1);
    keepWithin(p[0].y, p[3].y, clip.first.y, clip.second.y, t0, t1);
    // Catches quads that only touch the box, where the range shrinks to a single point.
    if (s0 >= s1 || t0 >= t1) return false;
    auto at = [](const Vec2 q[4], float s, float t) {
        return lerp(lerp(q[0], q[1], s), lerp(q[3], q[2], s), t);
    };
    // Every new corner is blended from all four old ones, so writing into p and uv without copies
    // would spoil the corners still to come.
    const Vec2 op[4] = {p[0], p[1], p[2], p[3]}, ouv[4] = {uv[0], uv[1], uv[2], uv[3]};
    const float ss[4] = {s0, s1, s1, s0}, ts[4] = {t0, t0, t1, t1};
    for (int i = 0; i < 4; ++i) {
        p[i] = at(op, ss[i], ts[i]);
        uv[i] = at(ouv, ss[i], ts[i]);
    }
    return true;
}

// The tint comes from a button on the same object only; children of a disabled button keep their
// own colours. Disabled wins over held.
Color imageTint(const GameObject& o, const UIImage& image) {
    Color tint = image.color();
    if (const Button* b = o.getComponent<Button>(); b && b->isActiveAndEnabled()) {
        if (!b->interactable)
            tint = times(tint, kDisabledTint);
        else if (b->held())
            tint = times(tint, kPressedTint);
    }
    return tint;
}

void paintImage(const GameObject& o, const UIImage& image, const WalkState& s, DrawList& list,
                std::vector<LocalQuad>& pieces) {
    const Color tint = imageTint(o, image);
    if (tint.a <= 0) return;
    const PictureInfo* info = image.shownPicture().info();
    const Vec2 size = rectSizeOf(o), pivot = rectPivotOf(o);
    pieces.clear();
    // Puts the pivot at the local origin: a 200 by 100 image with its pivot at 0.5, 0.5 starts at
    // -100, -50.
    imageQuads(image, info, {-pivot.x * size.x, -pivot.y * size.y}, size, pieces);
    const Transform& t = o.transform();
    for (const LocalQuad& piece : pieces) {
        DrawQuad q;
        // Without picture information the quad carries -1 and is still drawn in its tint.
        q.picture = info ? image.shownPicture().id() : -1;
        q.tint = tint;
        Vec2 canvas[4];
        for (int i = 0; i < 4; ++i) {
            canvas[i] = s.pressed(t.transformPoint({piece.p[i].x, piece.p[i].y, 0}).xy());
            q.uv[i] = piece.uv[i];
        }
        // Clipping moves corners and texture coordinates together, in canvas units like the box,
        // so it has to come before the mapping to the window.
        if (s.clip && !clipQuad(canvas, q.uv, *s.clip)) continue;
        for (int i = 0; i < 4; ++i) q.corners[i] = s.mapping.canvasToWindow(canvas[i]);
        list.add(q);
    }
}

void paintText(const GameObject& o, const Text& text, const WalkState& s, DrawList& list) {
    if (text.text.empty() || text.color().a <= 0) return;
    const CanvasQuad q = canvasQuadOf(o);
    const Vec2 lo = s.pressed(q.min()), hi = s.pressed(q.max());
    if (s.clip && (hi.x < s.clip->first.x || lo.x > s.clip->second.x || hi.y < s.clip->first.y ||
                   lo.y > s.clip->second.y))
        return;
    // Font and outline follow every scale at once: size 20 with mapping scale 2, object scale 1
    // and a held button's 0.95 comes to 38 pixels.
    const float k = s.mapping.scale * std::abs(o.transform().lossyScale().y) * s.pressScale;
    DrawText& d = list.addText();
    d.text = text.text;
    // Canvas y runs upwards, so the top left corner pairs the lowest x with the highest y.
    d.topLeft = s.mapping.canvasToWindow({lo.x, hi.y});
    // lo and hi are already shrunk for a held button, so only the mapping's scale is applied here.
    d.size = (hi - lo) * s.mapping.scale;
    d.pixelSize = text.fontSize * k;
    d.color = text.color();
    d.align = text.alignment == TextAlignment::Left    ? TextAlign::Left
              : text.alignment == TextAlignment::Right ? TextAlign::Right
                                                       : TextAlign::Center;
    d.bold = text.bold;
    d.outline = text.outline * k;
    d.outlineColor = text.outlineColor;
}

}  // namespace

void paintWidgets(const GameObject& o, const WalkState& state, DrawList& list,
                  std::vector<LocalQuad>& pieces) {
    if (const UIImage* image = o.getComponent<UIImage>(); image && image->isActiveAndEnabled())
        paintImage(o, *image, state, list, pieces);
    if (const Text* text = o.getComponent<Text>(); text && text->isActiveAndEnabled())
        paintText(o, *text, state, list);
}

}  // namespace rb
