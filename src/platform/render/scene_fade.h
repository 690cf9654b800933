#pragma once
// Each new scene comes in from black over a fraction of a second. It only
// darkens the picture: the scene loads and runs at once, so no rule waits
// for it. Real time, so a scene that starts paused still fades in.
#include "platform/core/subsystem.h"

namespace rb {

class Runtime;
class RenderSystem;

class SceneFade final : public Subsystem {
public:
    // Joins the runtime's frame and draws after the render system's other
    // overlays that exist by then (add it after the UI).
    SceneFade(Runtime& runtime, RenderSystem& render);
    ~SceneFade() override;
    SceneFade(const SceneFade&) = delete;
    SceneFade& operator=(const SceneFade&) = delete;

    float duration = 0.3f;  // seconds

    void sceneUnloading(Scene&) override;
    // How dark the picture is now, 0..1.
    float darkness();

private:
    Runtime& runtime_;
    RenderSystem& render_;
    int overlay_ = 0;
    double start_ = -1e9;  // real time of the last scene change
};

}  // namespace rb
