#pragma once
// Text placed in the world (labels over objects), drawn upright at the
// object's position and scale.
#include <array>
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/tintable.h"

namespace rb {

enum class TextAlignment { Left, Center, Right };  // which edge sits on the object
constexpr auto enumNames(TextAlignment) {
    return std::array{"Left", "Center", "Right"};
}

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
