#pragma once
// A game behaviour: a component with per-frame and physics callbacks.
#include <string_view>

#include "platform/core/component.h"

namespace rb {

class Collider2D;
struct Collision2D;
class Routine;

class Behaviour : public Component {
public:
    bool isBehaviour() const override { return true; }

    // Callbacks, in the order the runtime calls them in a frame.
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onCollision(const Collision2D&) {}  // also when disabled
    virtual void onTriggerEnter(Collider2D&) {}      // also when disabled
    virtual void onUpdate() {}
    virtual void onAfterUpdate() {}
    // A press on this object's collider or UI rectangle.
    virtual void onTapped() {}

    // Runs the named operation (declared in reflect) after `seconds` of game time.
    void invoke(std::string_view operation, float seconds);
    void cancelInvoke(std::string_view operation);
    bool isInvoking(std::string_view operation) const;
    // Runs the routine at once up to its first wait; it stops when this
    // behaviour's object is deactivated or destroyed (not when disabled).
    void startRoutine(Routine routine);

private:
    friend class Runtime;
    bool started_ = false;  // onFirstFrame has run
};

}  // namespace rb
