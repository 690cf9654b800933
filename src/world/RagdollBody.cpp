/*
 * Sets every listed body to Static on enabling and to Dynamic when ActivateRigidbody runs; empty
 * references are skipped, and enabling the component again freezes the parts again.
 */
#include "world/RagdollBody.h"

#include "platform/core/fields.h"

void RagdollBody::reflect(rb::Fields& f) {
    f("bodypart", bodypart);
    f.operation("ActivateRigidbody", [this] { ActivateRigidbody(); });
}

void RagdollBody::onEnabled() {
    for (const auto& part : bodypart)
        if (rb::Rigidbody2D* body = part.get()) body->setBodyType(rb::BodyType::Static);
}

void RagdollBody::ActivateRigidbody() {
    for (const auto& part : bodypart)
        if (rb::Rigidbody2D* body = part.get()) body->setBodyType(rb::BodyType::Dynamic);
}
