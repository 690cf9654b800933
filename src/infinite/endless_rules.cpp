#include "infinite/endless_rules.h"

namespace endless {

namespace {

// A well-mixed number for (seed, n): neighbouring runs and enemies differ.
std::uint32_t mix(std::uint32_t seed, int n) {
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(n)) +
                      0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

}  // namespace

int nextSpot(std::uint32_t seed, int n, int previous, int spots) {
    if (spots <= 1 || n <= 0) return 0;
    const std::uint32_t h = mix(seed, n);
    if (previous < 0 || previous >= spots) return static_cast<int>(h % spots);
    // One of the other spots: a step of 1 .. spots - 1 from the last.
    return (previous + 1 + static_cast<int>(h % static_cast<std::uint32_t>(spots - 1))) % spots;
}

bool friendInFront(std::uint32_t seed, int n) {
    return n >= kFirstGuarded && (mix(seed, n) >> 16) % 2 == 0;
}

bool runOver(bool allyHurt, int arrowsLeft, bool arrowInFlight) {
    return allyHurt || (arrowsLeft <= 0 && !arrowInFlight);
}

}  // namespace endless
