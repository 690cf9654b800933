/*
 * Turns kicks into a fading sway of the picture: kick() sets the strength and the time left,
 * advance() runs that time down and turns the phase, and offset() works out the shift from both
 * without changing them.
 */
#include "platform/render/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace rb {

void CameraShake::reflect(Fields& f) {
    f("amplitude", amplitude);
    f("duration", duration);
    f("frequency", frequency);
}

std::vector<CameraShake*>& CameraShake::enabledList() {
    static std::vector<CameraShake*> shakes;
    return shakes;
}

void CameraShake::onEnabled() {
    enabledList().push_back(this);
}

void CameraShake::onDisabled() {
    std::erase(enabledList(), this);
    // Keeps an old shake from resuming when the component is enabled again.
    left_ = 0;
}

void CameraShake::kick(float strength) {
    // A weak kick doesn't cut a running shake short: at strength 1 with half the time left, a kick
    // of 0.2 leaves 0.5, while one of 0.8 gives 0.8.
    strength_ = std::max(shaking() ? strength_ * left_ / duration : 0.0f, strength);
    left_ = duration;
}

void CameraShake::advance(float seconds) {
    if (!shaking()) return;
    left_ = std::max(0.0f, left_ - seconds);
    phase_ += seconds * frequency * 2 * kPi;
}

Vec2 CameraShake::offset() const {
    if (!shaking() || duration <= 0) return {};
    // Dies away with the square of the time left; x and y sway out of step.
    const float k = left_ / duration;
    const float a = amplitude * strength_ * k * k;
    return {a * std::sin(phase_), a * 0.7f * std::sin(phase_ * 1.3f + 1.1f)};
}

void CameraShake::kickMain(float strength) {
    if (const Camera* cam = Camera::main())
        if (CameraShake* s = cam->gameObject().getComponent<CameraShake>())
            if (s->isActiveAndEnabled()) s->kick(strength);
}

}  // namespace rb
