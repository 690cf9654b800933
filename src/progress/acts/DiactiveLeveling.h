#pragma once
// Closes a level grid whenever its own object goes away (the level selection
// closing), so the selection opens on its acts next time.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class DiactiveLeveling : public rb::Behaviour {
public:
    const char* typeName() const override { return "DiactiveLeveling"; }
    void reflect(rb::Fields& f) override;
    void onDisabled() override;

    rb::Ref<rb::GameObject> _levels;
};
