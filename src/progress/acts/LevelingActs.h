#pragma once
// An act's button with its star lock: locked, showing the stars it needs,
// until the total reaches them; then open for the rest of the visit, along
// with the act's first level. Pressed, it opens the act's level grid for as
// long as the level selection stays open.
#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "progress/selection/LevelUnlock.h"

class LevelingActs : public rb::Behaviour {
public:
    const char* typeName() const override { return "LevelingActs"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onUpdate() override;

    rb::Ref<rb::Button> _button;
    rb::Ref<rb::GameObject> _levels;
    rb::Ref<rb::GameObject> _parent;  // while it shows, the grid stays open
    rb::Ref<rb::GameObject> _lock;    // its child 0 labels the stars needed
    rb::Ref<rb::GameObject> _lockBack;
    int _starsForOpen = 0;
    rb::Ref<LevelUnlock> oneLevelNumber;  // the act's first level button

    rb::Async ActiveAct();
    void LevelOneUnlock();
};
