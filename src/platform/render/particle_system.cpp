/*
 * Runs a particle effect in two halves: simulate() changes the state and draw() only reads it.
 * play() merely arms the effect by setting flags and seeding the generator; the next simulate()
 * with a positive dt emits the burst or feeds the stream, ages what is alive and notices when the
 * effect has run out. Enabled effects enter themselves in a static list and leave it when
 * disabled.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/core/runtime.h"

namespace rb {

namespace {

Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    // The xorshift steps in random01() would stay at zero for ever, so zero is never handed out as
    // a seed.
    return x ? x : 1;
}

}  // namespace

void ParticleSystem::reflect(Fields& f) {
    f("picture", picture);
    f("count", count);
    f("lifetime", lifetime);
    f("speedMin", speedMin);
    f("speedMax", speedMax);
    f("angle", angle);
    f("spread", spread);
    f("gravity", gravity);
    f("startSize", startSize);
    f("endSize", endSize);
    f("startColor", startColor);
    f("endColor", endColor);
    f("playOnEnable", playOnEnable);
    f("loop", loop);
    f("destroyWhenDone", destroyWhenDone);
    f("seed", seed);
    f("sortingOrder", sortingOrder);
}

std::vector<ParticleSystem*>& ParticleSystem::enabledList() {
    static std::vector<ParticleSystem*> effects;
    return effects;
}

void ParticleSystem::onEnabled() {
    enabledList().push_back(this);
    if (playOnEnable) play();
}

void ParticleSystem::onDisabled() {
    std::erase(enabledList(), this);
    clear();
    // With played_ cleared, a later simulate() does not take the emptied effect for a finished one
    // and destroy the object.
    emitting_ = burstPending_ = played_ = false;
}

void ParticleSystem::play() {
    ++plays_;
    // The play counter goes into the seed, so each replay looks different while a rerun of the
    // game repeats the same sequence. Unsigned arithmetic lets the product wrap.
    rng_ = mix(static_cast<std::uint32_t>(seed) * 0x9e3779b9U + static_cast<std::uint32_t>(plays_));
    emitting_ = true;
    burstPending_ = !loop;
    played_ = true;
    streamCarry_ = 0;
    particles_.reserve(static_cast<size_t>(std::max(0, count)));
}

void ParticleSystem::stop() {
    emitting_ = false;
    // Also cancels a burst that has not left yet. played_ stays set, so simulate() still sees the
    // effect end.
    burstPending_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
}

float ParticleSystem::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1 << 24);
}

void ParticleSystem::emit(int n) {
    const Transform& t = transform();
    const Vec2 origin = t.position().xy();
    const float base = t.eulerAngles().z + angle;
    for (int i = 0; i < n; ++i) {
        // On an unrotated object, angle 90 and spread 60 give directions from 60 up to 120
        // degrees. Direction is drawn before speed; swapping them changes every replay.
        const float dir = base + (random01() - 0.5f) * spread;
        const float speed = speedMin + (speedMax - speedMin) * random01();
        particles_.push_back({origin, rotate({speed, 0}, dir), 0});
    }
}

void ParticleSystem::simulate(float dt) {
    // Written this way round, the test also turns away a NaN.
    if (!(dt > 0)) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });

    // Emission follows the ageing, so new particles start this frame at the emitter with age 0.
    if (burstPending_) {
        burstPending_ = false;
        emit(std::max(0, count));
        emitting_ = false;
    } else if (emitting_ && loop && lifetime > 0) {
        // With count 20, lifetime 1 and dt 0.016, each step owes 0.32 particles: the fourth
        // reaches 1.28, emits one and carries 0.28.
        streamCarry_ += dt * std::max(0, count) / lifetime;
        const int n = static_cast<int>(streamCarry_);
        streamCarry_ -= static_cast<float>(n);
        emit(n);
    }

    // Clearing played_ first makes the end count once per play.
    if (played_ && !isPlaying()) {
        played_ = false;
        if (destroyWhenDone && Runtime::exists()) runtime().destroy(gameObject());
    }
}

void ParticleSystem::draw(RenderContext& ctx) const {
    if (particles_.empty() || lifetime <= 0) return;
    const PictureInfo* info = picture.info();
    const int id = info ? picture.id() : -1;
    const float aspect = info && info->height > 0
                             ? static_cast<float>(info->width) / info->height
                             : 1;
    for (const Particle& p : particles_) {
        const float t = std::min(1.0f, p.age / lifetime);
        const Color tint = lerp(startColor, endColor, t);
        // Half the height: size 0.3 shrinking to 0 gives 0.075 at half the lifetime.
        const float h = (startSize + (endSize - startSize) * t) * 0.5f;
        if (tint.a <= 0 || h <= 0) continue;
        const float w = h * aspect;
        DrawQuad q;
        q.picture = id;
        q.tint = tint;
        q.corners[0] = ctx.toWindow(Vec3(p.position.x - w, p.position.y + h, 0));
        q.corners[1] = ctx.toWindow(Vec3(p.position.x + w, p.position.y + h, 0));
        q.corners[2] = ctx.toWindow(Vec3(p.position.x + w, p.position.y - h, 0));
        q.corners[3] = ctx.toWindow(Vec3(p.position.x - w, p.position.y - h, 0));
        ctx.list().add(q);
    }
}

}  // namespace rb
