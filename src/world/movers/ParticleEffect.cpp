/*
 * Hands its object to the runtime's delayed destroy on enabling, so nothing is counted down per
 * frame.
 */
#include "world/movers/ParticleEffect.h"

#include "platform/core/runtime.h"

void ParticleEffect::reflect(rb::Fields&) {}

void ParticleEffect::onEnabled() {
    rb::runtime().destroy(gameObject(), 1);
}
