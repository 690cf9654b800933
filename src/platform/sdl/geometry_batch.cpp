/*
 * Collects coloured and textured shapes as indexed triangles and hands them to SDL in batches. A
 * caller picks a texture with use, adds shapes, and calls flush at the end; use flushes by itself
 * when the texture changes. Quads and rectangles meet in addCorners, which snaps and cuts upright
 * ones, while polylines become one quad per segment plus fans at the bends. The renderer must
 * outlive the batch, and triangles still queued at destruction are dropped, not drawn.
 */
#include "platform/sdl/geometry_batch.h"

#include <algorithm>
#include <cmath>

namespace rb {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    flatThroughTexture_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

GeometryBatch::~GeometryBatch() {
    releaseTextures();
}

// Queued triangles are dropped along with the textures, because they may refer to a texture that
// no longer exists. With texture_ null again, the next use(nullptr) on a GPU renderer makes a new
// white pixel.
void GeometryBatch::releaseTextures() {
    if (white_) SDL_DestroyTexture(white_);
    white_ = nullptr;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
}

SDL_Texture* GeometryBatch::flatTexture() {
    if (white_ || !flatThroughTexture_) return white_;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 white = 0xffffffff;
    // All four bytes are 255, so byte order does not matter; 4 is the length of the one-pixel row.
    // A failure turns flatThroughTexture_ off, so creation is not tried again for later flat
    // shapes.
    if (!white_ || SDL_UpdateTexture(white_, nullptr, &white, 4) != 0) {
        if (white_) SDL_DestroyTexture(white_);
        white_ = nullptr;
        flatThroughTexture_ = false;  // plain flat colour, then
        return nullptr;
    }
    // Geometry with a texture blends by the texture's mode, not the renderer's draw mode, so
    // translucent flat colour needs this.
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(white_, SDL_ScaleModeLinear);
    return white_;
}

void GeometryBatch::use(SDL_Texture* texture) {
    // Swapped in before the comparison, so repeated flat shapes compare equal and stay in one
    // batch.
    if (!texture) texture = flatTexture();
    if (texture == texture_) return;
    // Must come before texture_ changes: the queued triangles belong to the old texture.
    flush();
    texture_ = texture;
}

void GeometryBatch::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

// The returned index counts from the start of the current batch, so it is valid only until the
// next flush.
int GeometryBatch::vertex(Vec2 p, SDL_Color color, Vec2 uv) {
    vertices_.push_back(SDL_Vertex{{p.x, p.y}, color, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::triangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void GeometryBatch::addQuad(const Vec2 corners[4], const Vec2 uv[4], SDL_Color color) {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = {corners[i].x * scale_.x, corners[i].y * scale_.y};
    addCorners(p, uv, color);
}

void GeometryBatch::addRect(float x, float y, float w, float h, SDL_Color color) {
    const Vec2 p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    static constexpr Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    addCorners(p, uv, color);
}

namespace {

bool near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Corners run round the quad: 0 to 1 is the top edge and 3 to 2 the bottom. A quad turned by 90
// degrees fails the upright test and passes through without rounding or cutting.
void GeometryBatch::addCorners(const Vec2 given[4], const Vec2 uv[4], SDL_Color color) {
    const bool axisAligned = near(given[0].y, given[1].y) && near(given[2].y, given[3].y) &&
                             near(given[0].x, given[3].x) && near(given[1].x, given[2].x);
    // Upright quads go to whole pixels: SDL's software renderer draws them as
    // blits with rounded sizes, which left hairline gaps between the pieces of
    // a nine-sliced panel. Rounding every edge the same way makes pieces meet.
    Vec2 p[4] = {given[0], given[1], given[2], given[3]};
    if (axisAligned)
        for (Vec2& c : p) c = {std::round(c.x), std::round(c.y)};
    const float x0 = p[0].x, x1 = p[1].x, y0 = p[0].y, y1 = p[3].y;
    const float minX = std::min(x0, x1), maxX = std::max(x0, x1);
    const float minY = std::min(y0, y1), maxY = std::max(y0, y1);
    // One pixel of slack leaves quads that barely overhang whole. Mirrored quads have x0 > x1,
    // hence the min and max. Bounds of zero turn cutting off, and the x0 != x1 and y0 != y1 tests
    // keep the divisions below from dividing by zero.
    const bool outside = minX < -1 || minY < -1 || maxX > bounds_.x + 1 || maxY > bounds_.y + 1;
    if (texture_ && axisAligned && outside && bounds_.x > 0 && bounds_.y > 0 && x0 != x1 &&
        y0 != y1) {
        if (maxX <= 0 || maxY <= 0 || minX >= bounds_.x || minY >= bounds_.y) return;
        // Cut to the output; the texture coordinates follow bilinearly.
        const float cx[2] = {std::clamp(x0, 0.0f, bounds_.x), std::clamp(x1, 0.0f, bounds_.x)};
        const float cy[2] = {std::clamp(y0, 0.0f, bounds_.y), std::clamp(y1, 0.0f, bounds_.y)};
        // How far along the original edge each cut lies. With x from -100 to 300 and an output 200
        // wide, the cuts at 0 and 200 give 0.25 and 0.75, so the middle half of the texture is
        // used. Signed widths make this hold for mirrored quads too.
        const float fx[2] = {(cx[0] - x0) / (x1 - x0), (cx[1] - x0) / (x1 - x0)};
        const float fy[2] = {(cy[0] - y0) / (y1 - y0), (cy[1] - y0) / (y1 - y0)};
        auto uvAt = [&](float u, float v) {
            return lerp(lerp(uv[0], uv[1], u), lerp(uv[3], uv[2], u), v);
        };
        const int a = vertex({cx[0], cy[0]}, color, uvAt(fx[0], fy[0]));
        vertex({cx[1], cy[0]}, color, uvAt(fx[1], fy[0]));
        vertex({cx[1], cy[1]}, color, uvAt(fx[1], fy[1]));
        vertex({cx[0], cy[1]}, color, uvAt(fx[0], fy[1]));
        triangle(a, a + 1, a + 2);
        triangle(a, a + 2, a + 3);
        return;
    }
    const int a = vertex(p[0], color, uv[0]);
    for (int i = 1; i < 4; ++i) vertex(p[i], color, uv[i]);
    triangle(a, a + 1, a + 2);
    triangle(a, a + 2, a + 3);
}

void GeometryBatch::addPolyline(std::span<const Vec2> points, float width, SDL_Color color) {
    // Written as a negation so that a NaN width is refused as well.
    if (points.size() < 2 || !(width > 0)) return;
    // Thinner than a pixel would flicker in and out; keep it a pixel wide.
    const float hw = std::max(width, 1.0f) * 0.5f;

    // Scaled points, with repeats dropped so every segment has a direction.
    scaled_.clear();
    for (const Vec2 p : points) {
        const Vec2 s{p.x * scale_.x, p.y * scale_.y};
        if (!std::isfinite(s.x) || !std::isfinite(s.y)) continue;
        // Measured from the last point kept, not the last one given, so many tiny steps still add
        // up to a segment. It also keeps the length divided by below above zero.
        if (scaled_.empty() || (s - scaled_.back()).length() > 1e-3f) scaled_.push_back(s);
    }
    if (scaled_.size() < 2) return;

    Vec2 prevDir;
    for (size_t i = 0; i + 1 < scaled_.size(); ++i) {
        const Vec2 a = scaled_[i], b = scaled_[i + 1];
        const Vec2 d = (b - a) / (b - a).length();
        // The normal, half a width long. From (0,0) to (10,0) at width 4 it is (0,2), and the quad
        // spans y from -2 to 2.
        const Vec2 n{-d.y * hw, d.x * hw};
        const int v = vertex(a + n, color);
        vertex(b + n, color);
        vertex(b - n, color);
        vertex(a - n, color);
        triangle(v, v + 1, v + 2);
        triangle(v, v + 2, v + 3);
        if (i > 0) addJoin(a, prevDir, d, hw, color);
        prevDir = d;
    }
}

void GeometryBatch::addJoin(Vec2 at, Vec2 dirIn, Vec2 dirOut, float hw, SDL_Color color) {
    const float cross = dirIn.x * dirOut.y - dirIn.y * dirOut.x;
    // The signed angle from one direction to the next; its sign says which side is the outer one.
    // A full reversal gives half a turn, and so a half-round cap.
    const float turn = std::atan2(cross, dirIn.dot(dirOut));
    if (std::fabs(turn) < 1e-3f) return;
    // The segment quads already overlap on the inner side; fill the wedge
    // that opens on the outer side with a fan.
    const float side = turn > 0 ? -1.0f : 1.0f;
    // The angle of the incoming segment's normal on the outer side. Going from (1,0) to (0,1),
    // turn is +90 degrees and start is -90, so the arc ends at 0 degrees, the outer normal of the
    // outgoing segment.
    const float start = std::atan2(side * dirIn.x, -side * dirIn.y);
    // Steps small enough that the arc stays within a quarter pixel.
    const float step =
        std::clamp(2.0f * std::acos(std::max(0.0f, 1.0f - 0.25f / hw)), kPi / 32, kPi / 4);
    // Rounded up so no step exceeds the limit: with hw 10 the step is about 0.448 radians, and a
    // right angle takes 4.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / step)));
    const int centre = vertex(at, color);
    int prev = -1;
    for (int k = 0; k <= steps; ++k) {
        const float a = start + turn * static_cast<float>(k) / static_cast<float>(steps);
        const int v = vertex(at + Vec2{std::cos(a), std::sin(a)} * hw, color);
        if (prev >= 0) triangle(centre, prev, v);
        prev = v;
    }
}

}  // namespace rb
