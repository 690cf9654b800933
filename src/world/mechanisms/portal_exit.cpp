/*
 * Copies the arrow template into the scene at the exit point with the portal's rotation, or does
 * nothing if either reference is empty.
 */
#include "world/mechanisms/portal_exit.h"

#include "platform/core/runtime.h"

void shootFromPortal(const rb::Ref<rb::GameObject>& arrowTemplate,
                     const rb::Ref<rb::Transform>& exitPoint, const rb::Transform& portal) {
    const rb::GameObject* arrow = arrowTemplate.get();
    const rb::Transform* exit = exitPoint.get();
    if (!arrow || !exit) return;
    rb::runtime().instantiate(*arrow, exit->position(), portal.eulerAngles());
}
