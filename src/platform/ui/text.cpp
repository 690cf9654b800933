/*
 * Exposes a label's settings to content by name, including the private colour, which is called
 * "color".
 */
#include "platform/ui/text.h"

#include "platform/core/fields.h"

namespace rb {

void Text::reflect(Fields& f) {
    f("text", text);
    f("fontSize", fontSize);
    f("color", color_);
    f("alignment", alignment);
    f("bold", bold);
    f("outline", outline);
    f("outlineColor", outlineColor);
    f("raycastTarget", raycastTarget);
}

}  // namespace rb
