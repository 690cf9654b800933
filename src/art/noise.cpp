/*
 * Hashes integer lattice points into repeatable pseudo-random values and blends them into smooth
 * noise. random2 scales hash2 to a float, valueNoise and tiledNoise interpolate four such corner
 * values, and fractalNoise stacks layers of valueNoise. Only Random keeps state, so its results
 * depend on the order of calls.
 */
#include "art/noise.h"

#include <cmath>

namespace rb::art {

std::uint32_t hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ 0x27d4eb2du;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float random2(int x, int y, std::uint32_t seed) {
    // Keeping the top 24 bits lets a float hold the value exactly; the largest result is
    // 16777215/16777216, never 1.
    return (hash2(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float valueNoise(float x, float y, std::uint32_t seed) {
    // Floor, not a cast, keeps cells even below zero: x = -0.25 gives cell -1 and tx = 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = random2(ix, iy, seed), b = random2(ix + 1, iy, seed);
    const float c = random2(ix, iy + 1, seed), d = random2(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float tiledNoise(float x, float y, int period, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    // The remainder keeps the sign of i, hence the second step: with period 8, -1 becomes 7. The
    // period must not be zero.
    const auto wrap = [period](int i) { return ((i % period) + period) % period; };
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = random2(wrap(ix), iy, seed), b = random2(wrap(ix + 1), iy, seed);
    const float c = random2(wrap(ix), iy + 1, seed), d = random2(wrap(ix + 1), iy + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + 977u * i) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
    }
    // With three octaves the weight is 1.75, which brings the sum back to [0, 1]; zero octaves
    // give 0.
    return weight > 0 ? sum / weight : 0;
}

std::uint32_t Random::next() {
    // xorshift32; the seed mix in the constructor keeps state non-zero for small seeds.
    if (state_ == 0) state_ = 0x6d2b79f5u;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

}  // namespace rb::art
