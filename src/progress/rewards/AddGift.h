#pragma once
// One gift of the daily window, for one day of the daily streak. Each time
// the window opens, the gift of the streak's day is granted and lit; gifts of
// earlier days show as collected, later ones plain.
#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class AddGift : public rb::Behaviour {
public:
    const char* typeName() const override { return "AddGift"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    int _day = 1;  // the streak day this gift is for
    int _heal = 0;
    int _stars = 0;
    int _gold = 0;
    rb::Ref<rb::GameObject> _light;   // the look of today's gift
    rb::Ref<rb::GameObject> _shadow;  // the look of a gift already collected

    rb::Async Add();
};
