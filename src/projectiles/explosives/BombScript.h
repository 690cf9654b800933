#pragma once
// The bomb shot: a fused ball that counts down on its label, rides on the
// first living enemy it bumps into, and explodes once less than a second is
// left. While it exists it is one of the level's live bombs, which keeps the
// level from being lost before it has gone off.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/text.h"

class BombScript : public rb::Behaviour {
public:
    const char* typeName() const override { return "BombScript"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onUpdate() override;
    void onDestroyed() override;
    void onTriggerEnter(rb::Collider2D& other) override;
    void onCollision(const rb::Collision2D& collision) override;

    rb::Ref<rb::PointEffector2D> thisPointEffecter;
    rb::Ref<rb::CircleCollider2D> tntCollider;
    rb::Ref<rb::CircleCollider2D> explosionRadiusCollider;
    bool Explode = false;
    rb::Ref<rb::GameObject> ExplosionEffect;
    rb::Ref<rb::CircleCollider2D> detectother;
    float t = 0;
    float DelayTime = 3;  // seconds of fuse left
    rb::Ref<rb::TextMesh> TimeText;
    rb::Ref<rb::Text> FuseText;
    rb::Ref<rb::Rigidbody2D> thisRigidBody;
    bool isCollided = false;

    // The fuse label's number: the nearest whole second, halves to the even one.
    static int FuseSeconds(float secondsLeft);

private:
    void ShowFuse();
};
