#pragma once
// Follows the shared waypoint path at a steady speed, turning to the next
// waypoint once within 0.3 of the one it approaches; after the last comes
// the first again.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class WayMovement : public rb::Behaviour {
public:
    const char* typeName() const override { return "WayMovement"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onUpdate() override;

    float speed = 5;                // world units per second
    rb::Ref<rb::Transform> target;  // the waypoint being approached
    int waypointindex = 0;          // index of the last chosen waypoint

    void Nextpoint();
};
