#pragma once
// Draws a picture on its object, with the object's full world transform: a
// mirrored parent or a yaw of 180 degrees mirrors the sprite.
#include <array>

#include "platform/render/picture.h"
#include "platform/render/renderer.h"
#include "platform/render/tintable.h"

namespace rb {

enum class SpriteDrawMode {
    Simple,  // the picture stretched over the size
    Sliced,  // nine-slice: corners keep their size, edges and centre stretch
    Tiled,   // the picture repeated at its natural size over the size
};
constexpr auto enumNames(SpriteDrawMode) {
    return std::array{"Simple", "Sliced", "Tiled"};
}

class SpriteRenderer final : public Renderer, public Tintable {
public:
    const char* typeName() const override { return "SpriteRenderer"; }
    void reflect(Fields& f) override;
    void draw(RenderContext& ctx) const override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    // Local size in world units: the size override, or the picture's own.
    Vec2 drawnSize() const;

    Picture picture;
    bool flipX = false;
    bool flipY = false;
    Vec2 size{0, 0};  // world units; 0 = the picture's natural size
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Shifts the texture (fractions of the picture, y up); scrolling textures
    // move it each frame.
    Vec2 textureOffset{0, 0};
    // A backdrop: drawn centred on the camera and scaled, keeping its
    // proportions, until it covers the whole view on any window shape. Only
    // the object's depth is used from its transform.
    bool coverView = false;

private:
    void drawSliced(RenderContext& ctx, const Mat34& m, const PictureInfo& info, Vec2 min,
                    Vec2 max) const;

    Color color_;
};

}  // namespace rb
