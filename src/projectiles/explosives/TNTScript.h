#pragma once
// A TNT crate: a level object that explodes once when asked to (an arrow or
// a spike ball sets Explode), when it touches a spike, or when another
// explosive's blast reaches it. Its blast sets off the bombs and crates it
// reaches, kills enemies and tears off limbs.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/polygon_collider2d.h"

class TNTScript : public rb::Behaviour {
public:
    const char* typeName() const override { return "TNTScript"; }
    void reflect(rb::Fields& f) override;
    void onUpdate() override;
    void onCollision(const rb::Collision2D& collision) override;
    void onTriggerEnter(rb::Collider2D& other) override;

    rb::Ref<rb::PointEffector2D> thisPointEffecter;
    rb::Ref<rb::PolygonCollider2D> tntCollider;
    rb::Ref<rb::CircleCollider2D> explosionRadiusCollider;
    bool Explode = false;  // set by others: detonate in the next frame
    rb::Ref<rb::GameObject> ExplosionEffect;
    rb::Ref<rb::CircleCollider2D> detectother;
    bool isSingle = true;  // not exploded yet

    // Explodes the first time; later calls do nothing.
    void Detonate();
};
