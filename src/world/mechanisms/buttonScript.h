#pragma once
// A pressure button. A stickman, a ball or a tied balloon pressing it slides
// its object in a straight line to a target in 1 s; it stays pressed.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/render/picture.h"

class buttonScript : public rb::Behaviour {
public:
    const char* typeName() const override { return "buttonScript"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onUpdate() override;
    void onTriggerEnter(rb::Collider2D& other) override;

    bool MoveSpike = false;       // pressed
    rb::Vec3 movePos;             // where the object slides to, in world space
    rb::Ref<rb::Transform> Door;  // the object it moves, not only doors
    rb::Vec3 startpos;            // the object's world position before the first frame
    rb::Picture image2;           // the pressed look
    float t = 0;                  // time since the press
};
