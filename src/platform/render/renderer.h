#pragma once
// Base of the components that draw into the world: sprites, lines, 3D text,
// particles. The render system visits them in hierarchy order and draws them
// sorted by their sorting order.
#include "platform/core/component.h"
#include "platform/core/fields.h"
#include "platform/render/render_context.h"

namespace rb {

class Renderer : public Component {
public:
    int sortingOrder = 0;  // higher draws later, on top

    virtual void draw(RenderContext& ctx) const = 0;
};

}  // namespace rb
