#pragma once
// On the game-over screen: says why the level was lost, a friend hurt or the
// shots run out, as the screen opens.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class LossReason : public rb::Behaviour {
public:
    const char* typeName() const override { return "LossReason"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    rb::Ref<rb::Text> message;
    std::string friendHurt = "You hurt a friend!";
    std::string outOfShots = "Out of shots! Try again.";
};
