/*
 * Swaps an arrow that touches the trigger for a fresh one, built by shootFromPortal. The new arrow
 * comes from this portal, or from OutPortal::ShootArrow when OutPortalObj is active; AShootArrow
 * is the matching entry point that OutPortal calls.
 */
#include "world/mechanisms/InPortal.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"
#include "world/mechanisms/OutPortal.h"
#include "world/mechanisms/portal_exit.h"

void InPortal::reflect(rb::Fields& f) {
    f("Arrowprefab", Arrowprefab);
    f("NewPos", NewPos);
    f("OutPortalObj", OutPortalObj);
    f.operation("Thisshoot", [this] { Thisshoot(); });
    f.operation("AShootArrow", [this] { AShootArrow(); });
}

void InPortal::onTriggerEnter(rb::Collider2D& other) {
    rb::GameObject& entering = other.gameObject();
    if (!tags::named(entering.name(), tags::Arrow)) return;
    rb::Runtime& rt = rb::runtime();
    rt.destroy(entering);
    if (!activeSelf(OutPortalObj)) {
        Thisshoot();
        return;
    }
    // OutPortalObj only chooses the branch; the partner itself is looked up by type. If none is
    // found, the arrow is simply gone.
    if (OutPortal* out = rt.findObjectOfType<OutPortal>()) out->ShootArrow();
}

void InPortal::Thisshoot() {
    shootFromPortal(Arrowprefab, NewPos, transform());
}

void InPortal::AShootArrow() {
    shootFromPortal(Arrowprefab, NewPos, transform());
}
