/*
 * Gives the field system an entry's kind, button and price by name.
 */
#include "level/hud/TypeSellButton.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void TypeSellButton::reflect(rb::Fields& f) {
    f("_type", _type);
    f("_sellButton", _sellButton);
    f("_money", _money);
}
