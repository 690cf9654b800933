#pragma once
// A switch in an arrow's way: the arrow flies on and a portal appears.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class TurnOnPortal : public rb::Behaviour {
public:
    const char* typeName() const override { return "TurnOnPortal"; }
    void reflect(rb::Fields& f) override;
    void onTriggerEnter(rb::Collider2D& other) override;

    rb::Ref<rb::GameObject> portalobj;  // the portal it switches on
};
