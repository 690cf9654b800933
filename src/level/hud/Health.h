#pragma once
// A heart display: the number of hearts, or the empty heart when none is left.
#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/picture.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

class Health : public rb::Behaviour {
public:
    const char* typeName() const override { return "Health"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onEnabled() override;
    void onPhysicsStep() override;

    rb::Ref<rb::UIImage> imageHealth;
    rb::Ref<rb::Text> textHealth;
    rb::Picture spriteNullHealth;
    rb::Picture _deffaultSprite;  // the heart as designed, taken when created

    rb::Async UpdateHealth();
};
