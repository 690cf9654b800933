#pragma once
// What one frame draws, in window pixels (origin top left, y down), in order.
// Built by the scene's renderers without a window; drawn by a back end.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rb {

struct DrawQuad {
    int picture = -1;  // id in the PictureLibrary; -1 draws a flat colour
    Vec2 corners[4];   // top left, top right, bottom right, bottom left
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // texture coordinates, v down
    Color tint;
};

struct DrawLine {
    std::vector<Vec2> points;  // a polyline
    float width = 2;           // pixels
    Color color;
};

enum class TextAlign { Left, Center, Right };

struct DrawText {
    std::string text;
    Vec2 topLeft;  // box the text is laid out in
    Vec2 size;
    float pixelSize = 32;  // font height in pixels
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = true;
    float outline = 0;  // outline width in pixels, drawn in outlineColor
    Color outlineColor{0, 0, 0, 1};
};

struct DrawCommand {
    enum class Kind { Quad, Line, Text } kind = Kind::Quad;
    int index = 0;  // into the list of its kind
};

class DrawList {
public:
    Color clearColor{0.4f, 0.6f, 0.9f, 1};
    int width = 1280;  // window size in pixels
    int height = 720;

    void clear() {
        quads_.clear();
        lines_.clear();
        texts_.clear();
        commands_.clear();
    }
    void add(const DrawQuad& q) {
        commands_.push_back({DrawCommand::Kind::Quad, static_cast<int>(quads_.size())});
        quads_.push_back(q);
    }
    void add(DrawLine l) {
        commands_.push_back({DrawCommand::Kind::Line, static_cast<int>(lines_.size())});
        lines_.push_back(std::move(l));
    }
    void add(DrawText t) {
        commands_.push_back({DrawCommand::Kind::Text, static_cast<int>(texts_.size())});
        texts_.push_back(std::move(t));
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const DrawQuad& quad(int i) const { return quads_[i]; }
    const DrawLine& line(int i) const { return lines_[i]; }
    const DrawText& text(int i) const { return texts_[i]; }

private:
    std::vector<DrawQuad> quads_;
    std::vector<DrawLine> lines_;
    std::vector<DrawText> texts_;
    std::vector<DrawCommand> commands_;
};

}  // namespace rb
