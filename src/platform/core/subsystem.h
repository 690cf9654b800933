#pragma once
// Engine modules that take part in the frame (input, physics, rendering, UI,
// tweens) plug in here; the core knows nothing else of them.

namespace rb {

class Scene;
class GameObject;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // First phase of a frame: read input.
    virtual void beginFrame() {}
    // One physics step, after the behaviours' physics-step callbacks: step the
    // world and deliver contact callbacks.
    virtual void physicsStep(float dt) { (void)dt; }
    // After the frame updates (tweens advance here).
    virtual void afterUpdates() {}
    // Draw the frame.
    virtual void render() {}
    // The active scene is about to be torn down.
    virtual void sceneUnloading(Scene&) {}
};

}  // namespace rb
