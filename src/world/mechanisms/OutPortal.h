#pragma once
// The other end of a portal pair, its mirror image: an arrow entering it
// leaves from the in-portal while that one is active, else from here.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/template_ref.h"
#include "platform/core/transform.h"
#include "projectiles/ArrowScript.h"

class OutPortal : public rb::Behaviour {
public:
    const char* typeName() const override { return "OutPortal"; }
    void reflect(rb::Fields& f) override;
    void onTriggerEnter(rb::Collider2D& other) override;

    rb::TemplateRef<ArrowScript> ArrowPrefab;  // arrows that launch themselves
    rb::Ref<rb::Transform> NewPos;             // the exit point
    rb::Ref<rb::GameObject> InPortalObj;

    void ShootArrow();
    void thisshoot();
};
