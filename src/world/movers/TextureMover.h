#pragma once
// Scrolls a picture sideways: one full width every Speed.x seconds of the
// game clock (water, conveyor belts, drifting clouds).
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

class TextureMover : public rb::Behaviour {
public:
    const char* typeName() const override { return "TextureMover"; }
    void reflect(rb::Fields& f) override;
    void onUpdate() override;

    rb::Ref<rb::SpriteRenderer> thimat;  // the renderer whose texture scrolls
    rb::Vec2 Speed;                      // only x is used; 0 is invalid content
};
