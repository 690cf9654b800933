#pragma once
// The entry of a portal pair. An arrow entering it leaves from the partner
// portal while the partner is active, or from this portal's own exit point.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/template_ref.h"
#include "platform/core/transform.h"
#include "projectiles/ArrowScript.h"

class InPortal : public rb::Behaviour {
public:
    const char* typeName() const override { return "InPortal"; }
    void reflect(rb::Fields& f) override;
    void onTriggerEnter(rb::Collider2D& other) override;

    rb::TemplateRef<ArrowScript> Arrowprefab;  // arrows that launch themselves
    rb::Ref<rb::Transform> NewPos;             // the exit point
    rb::Ref<rb::GameObject> OutPortalObj;

    void Thisshoot();
    void AShootArrow();
};
