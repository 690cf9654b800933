#pragma once
// Text placed in the world (labels over objects), drawn upright at the
// object's position and scale.
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/text_alignment.h"
#include "platform/render/tintable.h"

namespace rb {

class TextMesh final : public Renderer, public Tintable {
public:
    const char* typeName() const override { return "TextMesh"; }
    void reflect(Fields& f) override;
    void draw(RenderContext& ctx) const override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    // World height of one line: characterSize x fontSize / 10, times the
    // object's y scale (so the defaults give one world unit).
    float lineHeight() const;

    std::string text;
    float characterSize = 1;
    float fontSize = 10;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = true;

private:
    Color color_;
};

}  // namespace rb
