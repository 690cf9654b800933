#pragma once
// Bursts and streams of small pictures: blood, balloon pops, sparks, smoke.
// Particles live in world space, so a moving emitter leaves them behind. They
// move in game time (still while paused) and are seeded per effect, so a run
// replays the same particles.
#include <cstdint>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/renderer.h"

namespace rb {

class ParticleSystem final : public Renderer {
public:
    const char* typeName() const override { return "ParticleSystem"; }
    void reflect(Fields& f) override;
    void onEnabled() override;
    void onDisabled() override;
    void draw(RenderContext& ctx) const override;

    // Starts again: a burst of `count`, or a stream of `count` per lifetime
    // when looping. The burst leaves on the next step, from where the object is then.
    void play();
    // Stops emitting; the particles alive run out.
    void stop();
    // Removes every particle at once.
    void clear();
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Advances by dt seconds of game time; the render system calls it each frame.
    void simulate(float dt);

    // Effects that are enabled on active objects, in the order they were enabled.
    static const std::vector<ParticleSystem*>& enabledEffects() { return enabledList(); }

    Picture picture;     // none: flat squares
    int count = 20;      // particles per burst, or per lifetime when looping
    float lifetime = 1;  // seconds each particle lives
    float speedMin = 2;  // world units per second
    float speedMax = 5;
    float angle = 90;        // degrees from the object's x axis; 90 = up
    float spread = 360;      // width of the cone of directions, degrees
    float gravity = 0;       // downward acceleration, world units per s^2
    float startSize = 0.3f;  // world units
    float endSize = 0;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    bool playOnEnable = true;
    bool loop = false;
    bool destroyWhenDone = false;  // destroys the object once a burst has run out
    int seed = 1;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };
    static std::vector<ParticleSystem*>& enabledList();
    void emit(int n);
    float random01();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstPending_ = false;
    bool played_ = false;    // a play has not yet run out
    float streamCarry_ = 0;  // fraction of a particle owed to the stream
    std::uint32_t rng_ = 1;
    int plays_ = 0;
};

}  // namespace rb
