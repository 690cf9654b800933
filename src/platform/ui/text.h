#pragma once
// A text label, laid out in its rectangle and drawn by the back end's font.
#include <string>

#include "platform/core/component.h"
#include "platform/render/text_alignment.h"
#include "platform/render/tintable.h"

namespace rb {

class Text final : public Component, public Tintable {
public:
    const char* typeName() const override { return "Text"; }
    void reflect(Fields& f) override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    std::string text;
    float fontSize = 40;  // canvas units
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    float outline = 0;  // canvas units; 0 for none
    Color outlineColor{0, 0, 0, 1};
    bool raycastTarget = true;

private:
    Color color_;
};

}  // namespace rb
