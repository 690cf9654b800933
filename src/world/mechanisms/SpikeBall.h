#pragma once
// A spike ball: whatever body part touches it comes loose from its joints;
// an enemy dies, an ally's touch loses the level, a TNT crate goes off.
#include "platform/core/behaviour.h"

class SpikeBall : public rb::Behaviour {
public:
    const char* typeName() const override { return "SpikeBall"; }
    void reflect(rb::Fields& f) override;
    void onCollision(const rb::Collision2D& collision) override;
};
