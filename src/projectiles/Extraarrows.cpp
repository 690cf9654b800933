/*
 * Spawns an ArrowPrefab copy at its own position and angle when an arrow enters, then destroys
 * itself, so it gives one extra arrow; the arrow that entered is left alone.
 */
#include "projectiles/Extraarrows.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"

void Extraarrows::reflect(rb::Fields& f) {
    f("ArrowPrefab", ArrowPrefab);
}

void Extraarrows::onTriggerEnter(rb::Collider2D& other) {
    if (!tags::named(other.gameObject().name(), tags::Arrow)) return;
    rb::Runtime& rt = rb::runtime();
    rt.log().write("Hey");
    if (rb::GameObject* arrow = ArrowPrefab.get())
        rt.instantiate(*arrow, transform().position(), transform().eulerAngles());
    rt.destroy(gameObject());
}
