#include "projectiles/explosives/explosion_steps.h"

#include <vector>

#include "level/SoundControl.h"
#include "platform/core/runtime.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/render/sprite_renderer.h"

namespace {
constexpr float kBlastSeconds = 0.05f;
}

void RunExplosionSteps(rb::Behaviour& explosive, const ExplosionParts& parts) {
    rb::Runtime& rt = rb::runtime();
    rb::GameObject& self = explosive.gameObject();
    if (parts.body) parts.body->setEnabled(false);
    if (parts.blastArea) parts.blastArea->setEnabled(true);
    if (parts.push) parts.push->setEnabled(true);
    if (parts.effect) rt.instantiate(*parts.effect, self.transform().position(), rb::Vec3{0, 0, 0});
    if (auto* sprite = self.getComponent<rb::SpriteRenderer>()) sprite->setEnabled(false);
    if (parts.detectother) parts.detectother->setEnabled(true);
    SoundControl::Play(&SoundControl::ExplosionSound);
    rt.destroy(self, kBlastSeconds);
}

void DisableHinges(rb::GameObject& limb) {
    std::vector<rb::HingeJoint2D*> hinges;
    limb.getComponents(hinges);
    for (rb::HingeJoint2D* h : hinges) h->setEnabled(false);
}
