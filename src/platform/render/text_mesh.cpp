/*
 * Adds one text box to the draw list for a label, centred vertically on the object's window
 * position. draw() converts lineHeight() to pixels, sizes the box by the number of lines and
 * places its left edge to suit the alignment.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace rb {

namespace {

// Wide enough for any line; the back end only aligns inside it.
constexpr float kBoxWidth = 16384;

}  // namespace

void TextMesh::reflect(Fields& f) {
    f("text", text);
    f("color", color_);
    f("characterSize", characterSize);
    f("fontSize", fontSize);
    f("alignment", alignment);
    f("bold", bold);
    f("sortingOrder", sortingOrder);
}

float TextMesh::lineHeight() const {
    return characterSize * fontSize / 10 * std::fabs(transform().lossyScale().y);
}

void TextMesh::draw(RenderContext& ctx) const {
    if (text.empty() || color_.a <= 0) return;
    const float pixels = lineHeight() * ctx.view().pixelsPerUnit();
    // Written as a negation so that a NaN size is rejected along with sizes below one pixel.
    if (!(pixels >= 1)) return;
    const Vec2 at = ctx.toWindow(transform().position());
    const float lines = 1 + static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    DrawText& t = ctx.list().addText();
    t.text = text;
    t.pixelSize = pixels;
    t.color = color_;
    t.bold = bold;
    t.size = {kBoxWidth, pixels * lines};
    // The box's left edge, right edge or middle goes on the anchor: centred at x = 500, the box
    // starts at 500 - 8192 = -7692.
    const float left = alignment == TextAlignment::Left    ? at.x
                       : alignment == TextAlignment::Right ? at.x - kBoxWidth
                                                           : at.x - kBoxWidth / 2;
    t.align = alignment == TextAlignment::Left    ? TextAlign::Left
              : alignment == TextAlignment::Right ? TextAlign::Right
                                                  : TextAlign::Center;
    t.topLeft = {left, at.y - t.size.y / 2};
}

}  // namespace rb
