#pragma once
// One animated value: a move, a scale, a punch, a fade or a plain number,
// from where it is when the tween starts to a target, over a duration of game
// time. Built by Tweens, played alone (play()) or as a step of a Sequence.
//
// Targets are held weakly: a tween whose target was destroyed is dropped
// without touching it.
#include <functional>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace rb {

class Transform;
class Tintable;
class Sequence;

class Tween {
public:
    // The curve; overshoot is the curve's own parameter (see Ease).
    Tween& setEase(Ease ease);
    Tween& setEase(Ease ease, float overshoot);
    Ease ease() const { return ease_; }
    float duration() const { return duration_; }

    // Plays this tween on its own: a new sequence holding just it.
    Sequence play() const;

    // ---- for the sequence that runs it
    // Reads the start value; false when the target is gone.
    bool begin();
    // Shows the value `seconds` after the start (the end value from the
    // duration on); false when the target is gone.
    bool update(float seconds);

private:
    friend class Tweens;
    enum class Kind { Position, LocalPosition, Scale, PunchScale, Fade, Value };
    static constexpr int kAllAxes = 7;  // bit 0 = x, 1 = y, 2 = z

    Tween(Kind kind, float duration) : kind_(kind), duration_(duration < 0 ? 0 : duration) {}
    bool alive() const;
    Vec3 punchOffset(float progress) const;

    Kind kind_;
    float duration_;
    Ease ease_ = kDefaultEase;
    float overshoot_ = defaultOvershoot(kDefaultEase);
    int axes_ = kAllAxes;
    Ref<Transform> transform_;
    Ref<Object> owner_;  // what must still exist: the faded component, a value's owner
    bool hasOwner_ = false;
    Tintable* tintable_ = nullptr;
    Vec3 from_;
    Vec3 to_;  // the target, or the punch
    float fromValue_ = 0;
    float toValue_ = 0;
    int vibrato_ = 10;
    float elasticity_ = 1;
    std::function<void(float)> setter_;
};

}  // namespace rb
