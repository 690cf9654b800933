/*
 * Pushes its own body on the first frame and on each press of A; without a body nothing happens.
 */
#include "projectiles/balloons/MovingBaloon.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody2d.h"

void MovingBaloon::reflect(rb::Fields& f) {
    f("Move", Move);
    f("moveDirection", moveDirection);
    f.operation("MoveThis", [this] { MoveThis(); });
}

void MovingBaloon::onFirstFrame() {
    Move = false;
    MoveThis();
}

void MovingBaloon::onUpdate() {
    if (rb::Input::exists() && rb::Input::current().keyPressed("A")) MoveThis();
}

void MovingBaloon::MoveThis() {
    // The force is fifty times moveDirection: (0, 2) gives (0, 100).
    if (auto* body = gameObject().getComponent<rb::Rigidbody2D>())
        body->addForce(moveDirection * 50);
}
