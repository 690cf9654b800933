/*
 * Fills the static path list from its direct children when created.
 */
#include "world/movers/WayPoints.h"

#include "platform/core/fields.h"

std::vector<rb::Ref<rb::Transform>> WayPoints::points;

void WayPoints::reflect(rb::Fields&) {}

void WayPoints::onCreated() {
    const rb::Transform& own = transform();
    // The list outlives any one object, so an earlier path must be dropped first.
    points.clear();
    for (int i = 0; i < own.childCount(); ++i) points.emplace_back(own.child(i));
}
