#include "world/movers/RopeScript.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void RopeScript::reflect(rb::Fields& f) {
    f("thisLinerenderer", thisLinerenderer);
    f("pos", pos);
}

void RopeScript::onEnabled() {
    thisLinerenderer = gameObject().getComponent<rb::LineRenderer>();
}

void RopeScript::onAfterUpdate() {
    rb::LineRenderer* line = thisLinerenderer.get();
    const rb::Transform* end = pos.get();
    if (!line || !end) return;
    line->positions.resize(2);
    line->positions[0] = transform().localPosition();
    line->positions[1] = end->localPosition();
}
