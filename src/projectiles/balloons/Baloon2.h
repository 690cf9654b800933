#pragma once
// The balloon shot. It flies as a small ball under a name no arrow test
// matches; on the first enemy, ally, crate, TNT, ball or liftable wood it
// touches it inflates into a balloon tied there by a string two units long,
// floats up with a strong negative gravity and grows to full size, lifting
// what it is tied to. An enemy it ties to knows it, so the balloon goes when
// the enemy fades out.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/picture.h"

class Baloon2 : public rb::Behaviour {
public:
    const char* typeName() const override { return "Baloon2"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onCollision(const rb::Collision2D& collision) override;
    void onUpdate() override;

    rb::Ref<rb::LineRenderer> thisLinerenderer;  // the string
    float t = 0;                                 // growth
    bool Collided = false;                       // tied
    rb::Picture baloonSprite;                    // the inflated balloon
    rb::Ref<rb::CircleCollider2D> BulletCollider;
    rb::Ref<rb::PolygonCollider2D> BaloonCollider;
    rb::Ref<rb::Collider2D> incomingpt;
    rb::Ref<rb::Transform> incomingObjpt;  // the anchor at the contact point
    rb::Ref<rb::GameObject> Emptyobj;      // template of the anchor

private:
    // Names the balloon so arrows and knives know it, and pins an anchor
    // where it touched, under the body it ties to; returns the new string.
    rb::DistanceJoint2D& TieIn(rb::GameObject& other, rb::Vec2 point);
    void Inflate();
};
