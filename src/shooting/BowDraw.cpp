#include "shooting/BowDraw.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "shooting/PlayerController.h"

namespace {

// Green at a weak pull, yellow halfway, red at full strength.
rb::Color powerColor(float strength) {
    const rb::Color green{0.3f, 0.85f, 0.39f, 1}, yellow{1, 0.84f, 0.04f, 1},
        red{1, 0.23f, 0.19f, 1};
    const auto mix = [](rb::Color a, rb::Color b, float t) {
        return rb::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
    return strength < 0.5f ? mix(green, yellow, strength * 2) : mix(yellow, red, strength * 2 - 1);
}

}  // namespace

void BowDraw::reflect(rb::Fields& f) {
    f("controller", controller);
    f("nockedArrow", nockedArrow);
    f("bowString", bowString);
    f("bowLimb", bowLimb);
    f("restPicture", restPicture);
    f("drawnPicture", drawnPicture);
    f("powerMeter", powerMeter);
    f("powerFill", powerFill);
    f("arrowRestX", arrowRestX);
    f("stringX", stringX);
    f("stringHalfLength", stringHalfLength);
    f("pull", pull);
}

void BowDraw::onAfterUpdate() {
    const PlayerController* pc = controller.get();
    const rb::GameObject* aiming = pc ? pc->Aiming.get() : nullptr;
    const bool isAiming = aiming && aiming->activeInHierarchy();
    const float strength = isAiming ? rb::clamp01(pc->length) : 0.0f;
    const float back = strength * pull;
    // At rest the bow is held level again (the controller turns it only while dragging).
    if (pc && !isAiming) {
        rb::GameObject* bow = pc->bowBody.get();
        const rb::GameObject* aim = pc->aimObject.get();
        if (bow && aim && bow->transform().eulerAngles() != aim->transform().eulerAngles())
            bow->transform().setEulerAngles(aim->transform().eulerAngles());
    }
    if (rb::GameObject* arrow = nockedArrow.get()) {
        if (arrow->activeSelf() != isAiming) arrow->setActive(isAiming);
        rb::Vec3 p = arrow->transform().localPosition();
        p.x = arrowRestX - back;
        arrow->transform().setLocalPosition(p);
    }
    if (rb::LineRenderer* line = bowString.get()) {
        // Reuses the line's three points; none at rest, where the picture has its string.
        line->positions.resize(isAiming ? 3 : 0);
        if (isAiming) {
            line->positions[0] = {stringX, stringHalfLength, 0};
            line->positions[1] = {stringX - back, 0, 0};
            line->positions[2] = {stringX, -stringHalfLength, 0};
        }
    }
    if (rb::SpriteRenderer* limb = bowLimb.get()) {
        const rb::Picture& shown = isAiming ? drawnPicture : restPicture;
        if (!shown.empty() && !(limb->picture == shown)) limb->picture = shown;
    }
    if (rb::GameObject* meter = powerMeter.get(); meter && meter->activeSelf() != isAiming)
        meter->setActive(isAiming);
    if (rb::SpriteRenderer* fill = powerFill.get()) fill->setColor(powerColor(strength));
}
