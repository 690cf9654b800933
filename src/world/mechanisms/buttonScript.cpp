/*
 * Latches MoveSpike on the first accepted touch, after which onUpdate slides the object from
 * startpos to movePos. Nothing here clears the flag or resets t, so later touches do not restart
 * the slide.
 */
#include "world/mechanisms/buttonScript.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

void buttonScript::reflect(rb::Fields& f) {
    f("MoveSpike", MoveSpike);
    f("movePos", movePos);
    f("Door", Door);
    f("startpos", startpos);
    f("image2", image2);
    f("t", t);
}

void buttonScript::onFirstFrame() {
    // Taken before any slide, because each position is computed from this fixed start and not from
    // the last one.
    if (const rb::Transform* moved = Door.get()) startpos = moved->position();
}

void buttonScript::onTriggerEnter(rb::Collider2D& other) {
    const std::string& n = other.gameObject().name();
    using tags::named;
    // Arrows and balloons still in flight pass over it.
    if (!named(n, tags::Char) && !named(n, tags::Ball) && !named(n, tags::Baloon)) return;
    MoveSpike = true;
    if (auto* look = gameObject().getComponent<rb::SpriteRenderer>()) look->picture = image2;
}

void buttonScript::onUpdate() {
    if (!MoveSpike) return;
    // Keeps growing after arrival; the clamp below holds the object at movePos. From x = 2 to x =
    // 6, t = 0.25 gives 3.
    t += rb::deltaTime();
    if (rb::Transform* moved = Door.get())
        moved->setPosition(startpos + (movePos - startpos) * rb::clamp01(t));
}
