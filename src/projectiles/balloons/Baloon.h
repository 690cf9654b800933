#pragma once
// The older balloon, placed in levels: on an enemy, ally or crate it inflates
// and hangs on by a hinge of its own at the contact point, floating up gently.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"

class Baloon : public rb::Behaviour {
public:
    const char* typeName() const override { return "Baloon"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onCollision(const rb::Collision2D& collision) override;
    void onUpdate() override;

    rb::Ref<rb::HingeJoint2D> thisHingeJoint;
    rb::Ref<rb::LineRenderer> thisLinerenderer;
    rb::Ref<rb::SpriteRenderer> ThisSpriterend;  // may be unset
    float t = 0;
    bool Collided = false;
    rb::Picture baloonSprite;
    rb::Ref<rb::PolygonCollider2D> thisCollider;
    rb::Ref<rb::CircleCollider2D> thisCircleCollider;
    rb::Ref<rb::GameObject> ChildObj;  // template of the anchor
    rb::Ref<rb::Transform> holder;     // the anchor at the contact point
};
