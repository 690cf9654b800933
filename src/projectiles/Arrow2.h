#pragma once
// A simpler arrow that sticks into walls and crates; its first such hit
// costs one arrow.
#include "level/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

class Arrow2 : public rb::Behaviour {
public:
    const char* typeName() const override { return "Arrow2"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onFirstFrame() override;
    void onCollision(const rb::Collision2D& collision) override;
    void onTriggerEnter(rb::Collider2D&) override {}

    float ArrowForce = 40;
    rb::Ref<rb::GameObject> TrailEffect;
    rb::Ref<rb::Rigidbody2D> thisRigidbody;
    rb::Ref<rb::GameObject> Effects;
    int AppleHitsCount = 0;
    int isHit = 0;  // counted hits, at most 1
    rb::Ref<GameManager> gameManager;

private:
    void CountedHit();
};
