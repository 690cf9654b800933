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

// Lines and texts own their points and characters; the list keeps them from
// frame to frame and hands them out again, so a steady frame allocates nothing.
class DrawList {
public:
    Color clearColor{0.4f, 0.6f, 0.9f, 1};
    int width = 1280;  // window size in pixels
    int height = 720;

    void clear() {
        quads_.clear();
        lineCount_ = 0;
        textCount_ = 0;
        commands_.clear();
    }
    void add(const DrawQuad& q) {
        commands_.push_back({DrawCommand::Kind::Quad, static_cast<int>(quads_.size())});
        quads_.push_back(q);
    }
    // A line to fill in, drawn in this place: no points, the default look.
    DrawLine& addLine() {
        commands_.push_back({DrawCommand::Kind::Line, lineCount_});
        return fresh(next(lines_, lineCount_), &DrawLine::points);
    }
    // Copying into a kept line or text reuses its room.
    void add(const DrawLine& l) { addLine() = l; }
    // A text to fill in, drawn in this place (its string keeps its room).
    DrawText& addText() {
        commands_.push_back({DrawCommand::Kind::Text, textCount_});
        return fresh(next(texts_, textCount_), &DrawText::text);
    }
    void add(const DrawText& t) { addText() = t; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const DrawQuad& quad(int i) const { return quads_[i]; }
    const DrawLine& line(int i) const { return lines_[i]; }
    const DrawText& text(int i) const { return texts_[i]; }

private:
    template <class T>
    static T& next(std::vector<T>& items, int& count) {
        if (count == static_cast<int>(items.size())) items.emplace_back();
        return items[count++];
    }
    // Back to a default item, its storage member emptied but keeping its room.
    template <class T, class Storage>
    static T& fresh(T& item, Storage T::*storage) {
        Storage room = std::move(item.*storage);
        room.clear();
        item = T{};
        item.*storage = std::move(room);
        return item;
    }

    std::vector<DrawQuad> quads_;
    std::vector<DrawLine> lines_;  // the first lineCount_ are this frame's
    std::vector<DrawText> texts_;
    int lineCount_ = 0;
    int textCount_ = 0;
    std::vector<DrawCommand> commands_;
};

}  // namespace rb
