#pragma once
// Opens a level grid and brings its act into view, or closes the grid;
// bound to the buttons of the level selection.
#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "progress/acts/SwitchActButton.h"

class LevelingActive : public rb::Behaviour {
public:
    const char* typeName() const override { return "LevelingActive"; }
    void reflect(rb::Fields& f) override;

    rb::Ref<rb::GameObject> _levels;
    rb::Ref<SwitchActButton> _actButton;

    rb::Async Activate(int actNumber);
    void Deactivate();
};
