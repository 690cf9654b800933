#pragma once
// An act panel of the level selection: its buttons are laid out once and
// numbered here, so that each carries the scene name of its level.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class UpdateLevelButton : public rb::Behaviour {
public:
    const char* typeName() const override { return "UpdateLevelButton"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;

    // The panel's level buttons in order; each one's last child holds its number.
    std::vector<rb::Ref<rb::GameObject>> Levels;
};
