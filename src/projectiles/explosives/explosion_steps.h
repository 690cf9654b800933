#pragma once
// The explosion that bombs and TNT share. It is not computed here: the body
// collider gives way to the blast area, whose radial push moves the bodies in
// it and whose trigger entries do the harm; the explosive goes 0.05 s later.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/point_effector2d.h"

struct ExplosionParts {
    rb::Collider2D* body = nullptr;
    rb::Collider2D* blastArea = nullptr;
    rb::PointEffector2D* push = nullptr;
    rb::GameObject* effect = nullptr;  // template spawned at the explosive
    rb::Collider2D* detectother = nullptr;
};

void RunExplosionSteps(rb::Behaviour& explosive, const ExplosionParts& parts);

// Frees a limb: every hinge joint on the object stops holding.
void DisableHinges(rb::GameObject& limb);
