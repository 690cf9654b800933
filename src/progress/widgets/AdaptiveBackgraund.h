#pragma once
// A background that grows on screens wider than 1.7 : 1 and shrinks on
// narrower ones: its scale is the screen's width over height, divided by 1.7.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class AdaptiveBackgraund : public rb::Behaviour {
public:
    const char* typeName() const override { return "AdaptiveBackgraund"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onUpdate() override;

    rb::Ref<rb::Transform> _spriteTransform;

    void Addaptive();

private:
    int width_ = 0;  // the screen the scale was worked out for
    int height_ = 0;
};
