/*
 * Derives the texture offset directly from game time, so no error builds up over frames.
 */
#include "world/movers/TextureMover.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void TextureMover::reflect(rb::Fields& f) {
    f("thimat", thimat);
    f("Speed", Speed);
    // A zero period would scroll without bound.
    if (f.mode() == rb::Fields::Mode::Load && !(std::fabs(Speed.x) > 0))
        f.error("field 'Speed': x is the seconds per texture width and must not be 0");
}

void TextureMover::onUpdate() {
    rb::SpriteRenderer* look = thimat.get();
    if (!look) return;
    // Written as a negated comparison so that NaN is turned away as well as 0.
    if (!(std::fabs(Speed.x) > 0)) return;
    // With Speed.x = 4, 6 s of game time give an offset of 1.5 widths; a negative Speed.x reverses
    // the direction.
    look->textureOffset = {static_cast<float>(rb::runtime().time().gameTime / Speed.x), 0};
}
