/*
 * After each frame's updates, redraws the line beside it from the `from` marker to its own
 * position.
 */
#include "shooting/TouchLine.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"

void TouchLine::reflect(rb::Fields& f) {
    f("from", from);
}

void TouchLine::onAfterUpdate() {
    rb::LineRenderer* line = gameObject().getComponent<rb::LineRenderer>();
    if (!line) return;
    // Emptied before the marker check, so a missing or hidden start leaves no line.
    line->positions.clear();
    const rb::GameObject* start = from.get();
    if (!start || !start->activeInHierarchy()) return;
    // Reuses the line's two points: no allocation while dragging.
    line->positions.push_back(start->transform().position());
    line->positions.push_back(transform().position());
}
