/*
 * Mirrors InPortal: the arriving arrow is destroyed and a new one is shot here by thisshoot, or by
 * InPortal::AShootArrow while InPortalObj is active. ShootArrow is what InPortal calls, and it
 * spawns directly without passing through onTriggerEnter.
 */
#include "world/mechanisms/OutPortal.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"
#include "world/mechanisms/InPortal.h"
#include "world/mechanisms/portal_exit.h"

void OutPortal::reflect(rb::Fields& f) {
    f("ArrowPrefab", ArrowPrefab);
    f("NewPos", NewPos);
    f("InPortalObj", InPortalObj);
    f.operation("ShootArrow", [this] { ShootArrow(); });
    f.operation("thisshoot", [this] { thisshoot(); });
}

void OutPortal::onTriggerEnter(rb::Collider2D& other) {
    rb::GameObject& entering = other.gameObject();
    if (!tags::named(entering.name(), tags::Arrow)) return;
    rb::Runtime& rt = rb::runtime();
    rt.destroy(entering);
    // The test reads the partner object's own active flag, while the call below goes to whichever
    // InPortal the runtime finds.
    if (!activeSelf(InPortalObj)) {
        thisshoot();
        return;
    }
    if (InPortal* in = rt.findObjectOfType<InPortal>()) in->AShootArrow();
}

void OutPortal::ShootArrow() {
    shootFromPortal(ArrowPrefab, NewPos, transform());
}

void OutPortal::thisshoot() {
    shootFromPortal(ArrowPrefab, NewPos, transform());
}
