/*
 * Declares the canvas's fields and fits its reference resolution to the current screen size anew
 * on each mapping() call, storing no result.
 */
#include "platform/ui/canvas.h"

#include "platform/core/fields.h"
#include "platform/core/runtime.h"

namespace rb {

void Canvas::reflect(Fields& f) {
    f("referenceResolution", referenceResolution);
    f("sortingOrder", sortingOrder);
}

CanvasMapping Canvas::mapping() const {
    const Runtime& rt = Runtime::current();
    return CanvasMapping::fit(referenceResolution, rt.screenWidth(), rt.screenHeight());
}

}  // namespace rb
