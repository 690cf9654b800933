#pragma once
// An overlay that stays until it is tapped, then fades out over a few
// seconds whatever the frame rate, and is gone for the rest of the scene.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_image.h"

class Intro31 : public rb::Behaviour {
public:
    const char* typeName() const override { return "Intro31"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onEnabled() override;
    void onTapped() override;
    void onAfterUpdate() override;

    rb::Ref<rb::UIImage> FadeImage;
    float x = 1;        // opacity
    bool fade = false;  // a tap started the fade
    bool Once = false;  // faded out; stays gone
};
