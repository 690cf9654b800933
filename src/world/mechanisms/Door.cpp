#include "world/mechanisms/Door.h"

#include <cstddef>

#include "platform/core/fields.h"
#include "platform/core/runtime.h"

namespace {

// The wing's target at that index; null when content left it out.
rb::Transform* target(const std::vector<rb::Ref<rb::Transform>>& targets, std::size_t index) {
    return index < targets.size() ? targets[index].get() : nullptr;
}

void moveWing(rb::Transform* wing, const rb::Transform* to, float k) {
    if (!wing || !to) return;
    const rb::Vec3 from = wing->localPosition();
    wing->setLocalPosition(from + (to->localPosition() - from) * k);
}

}  // namespace

void Door::reflect(rb::Fields& f) {
    f("DoorLeft", DoorLeft);
    f("DoorRight", DoorRight);
    f("doorState", doorState);
    f("leftpos", leftpos);
    f("rightpos", rightpos);
    f("t1", t1);
    f("t2", t2);
}

void Door::onUpdate() {
    if (doorState == DoorState::None) {
        t1 = 0;
        t2 = 0;
        return;
    }
    const bool closing = doorState == DoorState::Close;
    float& progress = closing ? t1 : t2;
    const std::size_t index = closing ? 0 : 1;
    // The fraction rises from 0 to 1 over 10 s of game time.
    progress += rb::deltaTime() / 10;
    const float k = rb::clamp01(progress);
    rb::Transform* left = DoorLeft.get();
    const rb::Transform* leftTarget = target(leftpos, index);
    moveWing(left, leftTarget, k);
    moveWing(DoorRight.get(), target(rightpos, index), k);
    // Only the left wing decides; the right one stops with it.
    if (left && leftTarget && (left->position() - leftTarget->position()).length() < 0.02f)
        doorState = DoorState::None;
}
