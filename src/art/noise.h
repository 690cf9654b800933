#pragma once
// Seeded value noise for textures. Pure functions of their arguments, so every
// picture comes out the same on every run.
#include <cstdint>

namespace rb::art {

// A well-mixed 32-bit hash of a lattice point.
std::uint32_t hash2(int x, int y, std::uint32_t seed);
// Uniform in [0, 1) for a lattice point.
float random2(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1], one lattice cell per unit.
float valueNoise(float x, float y, std::uint32_t seed);
// Value noise that repeats every `period` lattice cells along x, for tiles.
float tiledNoise(float x, float y, int period, std::uint32_t seed);
// Fractal sum of octaves of value noise, in [0, 1].
float fractalNoise(float x, float y, int octaves, std::uint32_t seed);

// A small deterministic generator for scattering details and for sound noise.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    std::uint32_t next();
    float uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

}  // namespace rb::art
