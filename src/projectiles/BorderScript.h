#pragma once
// The kill zone at the edges of a level: enemies falling in die, an ally
// falling in loses the level.
#include "level/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class BorderScript : public rb::Behaviour {
public:
    const char* typeName() const override { return "BorderScript"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onTriggerEnter(rb::Collider2D& other) override;

    rb::Ref<GameManager> gameManger;
};
