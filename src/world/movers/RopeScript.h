#pragma once
// Draws a rope between its object and another: a two-point line between
// their local positions, refreshed after everything has moved each frame.
// The pieces of a hanging rope each carry one, to the next piece.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/render/line_renderer.h"

class RopeScript : public rb::Behaviour {
public:
    const char* typeName() const override { return "RopeScript"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onAfterUpdate() override;

    rb::Ref<rb::LineRenderer> thisLinerenderer;
    rb::Ref<rb::Transform> pos;  // the other end
};
