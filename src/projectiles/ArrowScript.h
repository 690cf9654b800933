#pragma once
// The arrow in flight: launches itself, sticks into what it hits, pops
// balloons, sets off TNT, cuts ropes, kills enemies with a knock-back on the
// hit limb, and ends the level when it hits an ally.
#include "game/self_launching.h"
#include "level/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"
#include "projectiles/blade_shot.h"

class ArrowScript : public rb::Behaviour, public SelfLaunching, public BladeShot {
public:
    static constexpr float kLaunchImpulse = 100;

    const char* typeName() const override { return "ArrowScript"; }
    float launchImpulse() const override { return kLaunchImpulse; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onFirstFrame() override;
    void onTriggerEnter(rb::Collider2D& other) override;
    void onCollision(const rb::Collision2D& collision) override;

    rb::Ref<rb::Rigidbody2D> thisrigidbody;
    int AppleHitsCount = 0;  // "Obstacle" targets removed
    rb::Ref<rb::GameObject> BloodEffect;
    bool isHit = false;  // struck something that ends the flight
    rb::Ref<GameManager> gameManager;
    rb::Ref<rb::GameObject> BaloonPopEffect;

private:
    // Knock-back of the hit limb; its first step runs inside the contact handler.
    rb::Routine Hint(rb::Collision2D incoming);

    bool isUltra() const;
    void StickInto(rb::Transform& other);
    void DestroyBody();
    void HitEnemy(const rb::Collision2D& collision, rb::Transform& other);
};
