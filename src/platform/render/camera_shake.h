#pragma once
// A short shake of what a camera shows, for hits and blasts. It moves only the
// drawn picture: the camera's transform, and so the pointer's world points,
// physics and every rule, are untouched. It runs on real time and repeats
// exactly from run to run.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rb {

class CameraShake final : public Component {
public:
    const char* typeName() const override { return "CameraShake"; }
    void reflect(Fields& f) override;
    void onEnabled() override;
    void onDisabled() override;

    float amplitude = 0.3f;  // world units at a kick of 1
    float duration = 0.3f;   // seconds for it to die away
    float frequency = 24;    // sways a second

    // Starts (or strengthens) the shake; strength 1 is a kill, more a blast.
    void kick(float strength = 1);
    // Moves the shake on by real seconds.
    void advance(float seconds);
    // Where the picture is moved to now, world units.
    Vec2 offset() const;
    bool shaking() const { return left_ > 0; }

    // Kicks the shake of the main camera, if it has one.
    static void kickMain(float strength = 1);
    static const std::vector<CameraShake*>& enabledShakes() { return enabledList(); }

private:
    static std::vector<CameraShake*>& enabledList();
    float strength_ = 0;
    float left_ = 0;
    float phase_ = 0;
};

}  // namespace rb
