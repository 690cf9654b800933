#pragma once
// Builders of tweens and sequences.
//
//     Tweens::sequence()
//         .append(Tweens::moveY(popup.transform(), -0.002f, 5))
//         .join(Tweens::fade(image, 0, 1))
//         .appendCallback([popup = Ref<GameObject>(popup)] { ... });
//     Tweens::scale(star, {0, 0, 0}, 0.1f).setEase(Ease::Flash).play();
//
// Every tween eases with OutQuad unless it sets another curve (punches with
// Linear: their swing is their own curve).
#include <functional>

#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace rb {

class Object;

class Tweens {
public:
    Tweens() = delete;

    // An empty sequence that starts on the next frame.
    static Sequence sequence() { return Sequence::create(); }

    // World position, all axes or one.
    static Tween move(Transform& target, Vec3 to, float duration);
    static Tween moveX(Transform& target, float x, float duration);
    static Tween moveY(Transform& target, float y, float duration);
    static Tween moveZ(Transform& target, float z, float duration);
    // Local position.
    static Tween localMove(Transform& target, Vec3 to, float duration);
    static Tween localMoveX(Transform& target, float x, float duration);
    static Tween localMoveY(Transform& target, float y, float duration);
    static Tween localMoveZ(Transform& target, float z, float duration);
    // Local scale.
    static Tween scale(Transform& target, Vec3 to, float duration);
    static Tween scale(Transform& target, float to, float duration);

    // The local scale swings around where it is and comes back to it exactly.
    // The duration holds k = max(1, round(2 x vibrato x duration)) half-swings
    // (vibrato is about swings per second): half-swing j of k (from 0) reaches
    // punch x (1 - j / k), outward for even j and back past the start, scaled by
    // elasticity (0..1), for odd j; each is a half sine wave.
    static Tween punchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    // The opacity of a sprite, UI image or text. A target that is a component
    // is held weakly; any other Tintable must outlive the tween.
    static Tween fade(Tintable& target, float alpha, float duration);

    // A number from `from` to `to`, handed to the setter each frame. The setter
    // must stay safe to call; with an owner, the tween is dropped once the
    // owner is destroyed.
    static Tween value(float from, float to, float duration, std::function<void(float)> setter);
    static Tween value(Object& owner, float from, float to, float duration,
                       std::function<void(float)> setter);

private:
    static Tween position(Transform& target, Vec3 to, int axes, bool local, float duration);
};

}  // namespace rb
