#pragma once
// The archer's pose while aiming: the nocked arrow and the bowstring drawn
// back by the pull strength, and the power meter shown and coloured by it;
// at rest, the bow held level along the aim. Only looks; the aiming
// controller's rules do not depend on it.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/picture.h"

namespace rb {
class GameObject;
class LineRenderer;
class SpriteRenderer;
}  // namespace rb
class PlayerController;

class BowDraw final : public rb::Behaviour {
public:
    const char* typeName() const override { return "BowDraw"; }
    void reflect(rb::Fields& f) override;
    void onAfterUpdate() override;

    rb::Ref<PlayerController> controller;
    rb::Ref<rb::GameObject> nockedArrow;  // shown while aiming, back along its parent's x
    rb::Ref<rb::LineRenderer> bowString;  // three points in the bow's own space, while drawn
    // At rest the bow shows its own string; drawn, the wood alone and the line.
    rb::Ref<rb::SpriteRenderer> bowLimb;
    rb::Picture restPicture;
    rb::Picture drawnPicture;
    rb::Ref<rb::GameObject> powerMeter;  // shown while aiming
    rb::Ref<rb::SpriteRenderer> powerFill;
    float arrowRestX = 0;  // the nocked arrow's x at no pull
    float stringX = 0;     // the string's x in the bow, at rest
    float stringHalfLength = 0.8f;
    float pull = 0.9f;  // how far back a full-strength draw goes, world units
};
