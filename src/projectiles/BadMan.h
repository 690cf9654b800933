/*
 * Ties each shot kind to one picture: Switch takes an Arrow value and uses its number as the
 * position in sprites.
 */
#pragma once
// The HUD icon that shows the selected shot kind.
#include <array>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/picture.h"
#include "platform/ui/ui_image.h"

class BadMan : public rb::Behaviour {
public:
    // The numbers are list positions, so reordering them means reordering sprites and enumNames
    // too.
    enum class Arrow { Boolon = 0, Bomb = 1, Arrow = 2 };
    friend constexpr auto enumNames(Arrow) { return std::array{"Boolon", "Bomb", "Arrow"}; }

    const char* typeName() const override { return "BadMan"; }
    void reflect(rb::Fields& f) override;

    std::vector<rb::Picture> sprites;  // indexed by Arrow
    rb::Ref<rb::UIImage> image;

    void Switch(Arrow arrow);
};
