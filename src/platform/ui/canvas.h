#pragma once
// The root of a UI tree. Its descendants are laid out in canvas units of the
// reference resolution; the canvas is fitted into the window (see
// CanvasMapping). Canvases draw in sortingOrder, then in hierarchy order; a
// canvas inside another one is part of the outer one.
#include "platform/core/component.h"
#include "platform/core/reference_canvas.h"
#include "platform/ui/canvas_mapping.h"

namespace rb {

class Canvas final : public Component {
public:
    const char* typeName() const override { return "Canvas"; }
    void reflect(Fields& f) override;

    Vec2 referenceResolution = kReferenceCanvas;
    int sortingOrder = 0;

    // Fitted to the runtime's current screen size.
    CanvasMapping mapping() const;
};

}  // namespace rb
