/*
 * Moves its object towards target in the xy plane and asks Nextpoint for a new target on arrival.
 * The path is the static list in WayPoints, which has to be filled before onFirstFrame for a first
 * target to be taken from it.
 */
#include "world/movers/WayMovement.h"

#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "world/movers/WayPoints.h"

void WayMovement::reflect(rb::Fields& f) {
    f("speed", speed);
    f("target", target);
    f("waypointindex", waypointindex);
    f.operation("Nextpoint", [this] { Nextpoint(); });
}

void WayMovement::onFirstFrame() {
    // Always the first waypoint, whatever the index says.
    if (!WayPoints::points.empty()) target = WayPoints::points.front();
}

void WayMovement::onUpdate() {
    const rb::Transform* to = target.get();
    if (!to) return;  // no path: stay put
    rb::Transform& own = transform();
    const rb::Vec2 towards = to->position().xy() - own.position().xy();
    const float length = towards.length();
    // Guards the division when the object sits on the waypoint; the step is then zero.
    const rb::Vec2 direction = length > 0.00001f ? towards / length : rb::Vec2{};
    // The step is taken along the object's own axes.
    const rb::Vec2 step = rb::rotate(direction * (speed * rb::deltaTime()), own.eulerAngles().z);
    own.setPosition(own.position() + rb::Vec3(step));
    // Measured after the step, so an arrival picks the next waypoint in the same frame.
    if ((to->position().xy() - own.position().xy()).length() <= 0.3f) Nextpoint();
}

void WayMovement::Nextpoint() {
    const auto& points = WayPoints::points;
    if (points.empty()) return;
    // Counts on from waypointindex and wraps: with 3 points, index 1 goes to 2, and 2 goes to 0.
    waypointindex = waypointindex + 1 < static_cast<int>(points.size()) ? waypointindex + 1 : 0;
    target = points[static_cast<size_t>(waypointindex)];
}
