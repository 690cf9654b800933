/*
 * Ties a component's enabled flag to its owner: the runtime hears of a change only while the owner
 * is active in the hierarchy.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace rb {

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::setEnabled(bool on) {
    // Setting the same value again stops here, so the runtime is told once per change.
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_ && owner_->activeInHierarchy() && Runtime::exists())
        Runtime::current().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed();
}

}  // namespace rb
