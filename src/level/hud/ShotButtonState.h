#pragma once
// A shot button's look: dimmed, with its 0, while its kind has no shots left
// (it can still be selected). The ultra knife's button also gets its count
// here; the HUD writes the other three.
#include "level/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "shooting/PlayerController.h"

class ShotButtonState : public rb::Behaviour {
public:
    const char* typeName() const override { return "ShotButtonState"; }
    void reflect(rb::Fields& f) override;
    void onUpdate() override;

    PlayerController::TypeLine kind = PlayerController::TypeLine::Arrow;
    rb::Ref<rb::UIImage> face;
    rb::Ref<rb::UIImage> icon;
    rb::Ref<rb::Text> count;

private:
    rb::Ref<GameManager> gameManager_;
    int shown_ = -1;
    int shownEmpty_ = -1;
};
