#pragma once
// A thrown knife: it points along its flight, and its first decisive contact
// sticks it, stops it, cuts a rope or kills. It has no launch of its own:
// whatever spawns it gives it its speed.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody2d.h"
#include "projectiles/blade_shot.h"

class KNIFE : public rb::Behaviour, public BladeShot {
public:
    const char* typeName() const override { return "KNIFE"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onUpdate() override;
    void onCollision(const rb::Collision2D& collision) override;

    float ArrowForce = 40;
    rb::Ref<rb::Rigidbody2D> thisRigidbody;
    rb::Ref<rb::GameObject> BloodEffect;
    rb::Ref<rb::GameObject> TntEffect;
    rb::Ref<rb::GameObject> Effects;
    int AppleHitsCount = 0;
    int isHit = 0;            // crate hits, at most 1
    bool DidHit = false;      // struck an enemy
    bool iscollided = false;  // later contacts are ignored

private:
    void HitEnemy(const rb::Collision2D& collision, rb::GameObject& limb);
};
