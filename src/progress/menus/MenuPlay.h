#pragma once
// The title screen's play button, until the level selection exists: into
// Level1 while there are hearts, else the no-hearts notice.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class MenuPlay : public rb::Behaviour {
public:
    const char* typeName() const override { return "MenuPlay"; }
    void reflect(rb::Fields& f) override;

    rb::Ref<rb::GameObject> _noHearts;  // shown instead of starting a level

    void Play();
    void CloseNoHearts();
};
