#pragma once
// One entry of the extra-shot offer: the kind of shot, its buy button, its price.
#include <array>

#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace rb {
class Fields;
}

// The shot kind an entry sells, and the level counter it raises.
enum class TypeBow { Arrwo = 0, Sphere = 1, Bomb = 2 };
constexpr auto enumNames(TypeBow) {
    return std::array{"Arrwo", "Sphere", "Bomb"};
}

struct TypeSellButton {
    TypeBow _type = TypeBow::Arrwo;
    rb::Ref<rb::Button> _sellButton;
    int _money = 0;  // price in gold

    void reflect(rb::Fields& f);
};
