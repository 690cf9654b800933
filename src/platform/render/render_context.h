#pragma once
// What a renderer draws into: the frame's list and the main camera's view,
// with the projection from an object's local space to window pixels.
#include "platform/core/mat34.h"
#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"

namespace rb {

struct UvRect {
    // Texture coordinates with v up (0 at the picture's bottom edge). Values
    // past 0..1 repeat the picture.
    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

class RenderContext {
public:
    RenderContext(DrawList& list, const CameraView& view) : list_(list), view_(view) {}

    DrawList& list() { return list_; }
    const CameraView& view() const { return view_; }
    Vec2 toWindow(Vec3 world) const { return view_.worldToWindow(world); }

    // A rectangle in the local space of `toWorld`, textured with `uv`. A range
    // that runs past one repeat of the picture is cut into pieces, so a back end
    // never needs to wrap textures; pieces wholly outside the window are left
    // out. flipX / flipY mirror the rectangle's corners through the local
    // origin. Returns the number of quads added.
    int addRect(const Mat34& toWorld, Vec2 min, Vec2 max, UvRect uv, int picture, Color tint,
                bool flipX = false, bool flipY = false);

    // Pieces of one rectangle above which it is drawn stretched instead.
    static constexpr int kMaxPieces = 4096;

private:
    void addPiece(const Mat34& toWorld, Vec2 min, Vec2 max, UvRect uv, int picture, Color tint,
                  Vec2 flip);

    DrawList& list_;
    CameraView view_;
};

}  // namespace rb
