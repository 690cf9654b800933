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

namespace {

// Ref::get() without its shared lock: nothing frees objects on another
// thread, and every rope piece of a level asks twice a frame, asleep or not.
template <class T>
T* alive(const rb::Ref<T>& ref) {
    T* target = ref.rawUnchecked();
    return target && !target->destroyed() ? target : nullptr;
}

}  // namespace

void RopeScript::onAfterUpdate() {
    rb::LineRenderer* line = alive(thisLinerenderer);
    const rb::Transform* end = alive(pos);
    if (!line || !end) return;
    line->positions.resize(2);
    line->positions[0] = transform().localPosition();
    line->positions[1] = end->localPosition();
}
