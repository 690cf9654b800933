#pragma once
// An arrow relauncher: an arrow entering it is replaced by a fresh one shot
// along the relauncher's own x axis, at the cost of one more arrow.
#include "level/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class ArrowShoot : public rb::Behaviour {
public:
    const char* typeName() const override { return "ArrowShoot"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onTriggerEnter(rb::Collider2D& other) override;

    rb::Ref<rb::GameObject> Arrowprefab;
    rb::Ref<GameManager> gameManager;
};
