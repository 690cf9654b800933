#pragma once
// Rides on every effect template (blood, pops, explosions): each copy removes
// itself 1 s after it is enabled, so effects never pile up in a level.
#include "platform/core/behaviour.h"

class ParticleEffect : public rb::Behaviour {
public:
    const char* typeName() const override { return "ParticleEffect"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
};
