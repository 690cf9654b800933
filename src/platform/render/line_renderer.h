#pragma once
// A polyline through points, in world space or the object's own space; also
// draws ropes. Flat colour without a picture, else the picture along the line.
#include <array>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/renderer.h"
#include "platform/render/tintable.h"

namespace rb {

enum class LineTextureMode {
    Stretch,  // the picture once over the whole line
    Tile,     // repeated, each copy as long as its aspect gives it at the line's width
};
constexpr auto enumNames(LineTextureMode) {
    return std::array{"Stretch", "Tile"};
}

class LineRenderer final : public Renderer, public Tintable {
public:
    const char* typeName() const override { return "LineRenderer"; }
    void reflect(Fields& f) override;
    void draw(RenderContext& ctx) const override;

    // The start colour; setting it colours the whole line.
    Color color() const override { return startColor; }
    void setColor(Color c) override { startColor = endColor = c; }

    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // else the positions are in the object's space
    // Without world space: the positions are in the parent's space, where the
    // local positions of the object and its siblings are (a rope's pieces).
    bool inParentSpace = false;
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    Picture picture;  // none: flat colour
    LineTextureMode textureMode = LineTextureMode::Stretch;

private:
    void drawSegments(RenderContext& ctx) const;
    mutable std::vector<Vec3> world_;  // scratch, kept between frames
};

}  // namespace rb
