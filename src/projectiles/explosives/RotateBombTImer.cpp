#include "projectiles/explosives/RotateBombTImer.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void RotateBombTImer::reflect(rb::Fields& f) {
    f("_position", _position);
}

void RotateBombTImer::onEnabled() {
    _position = transform().localPosition();
}

void RotateBombTImer::onUpdate() {
    rb::Transform& t = transform();
    t.setEulerAngles({0, 0, 0});
    const rb::GameObject* parent = gameObject().parent();
    if (!parent) return;
    const rb::Vec3 p = parent->transform().position();
    t.setPosition({p.x + _position.x, p.y + _position.y, p.z});
}
