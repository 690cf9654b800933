#pragma once
// The endless run's rules that need no scene, so they are tested alone: who
// comes next and where, when the run is over, and the stored best.
#include <cstdint>

namespace endless {

// Where the n-th enemy (0 first) of a run stands, among `spots` stand points.
// The first always takes spot 0, the easy one; after that a spot is never
// taken twice in a row. The same seed gives the same run.
int nextSpot(std::uint32_t seed, int n, int previous, int spots);

// Whether a friend stands in front of the n-th enemy, where his spot has room
// for one: never in the first few, then about every other time.
bool friendInFront(std::uint32_t seed, int n);
inline constexpr int kFirstGuarded = 3;

// Every shot costs an arrow and every kill gives it back, so the quiver
// holds the misses the player has left. The run ends when an ally is hurt,
// or when the quiver is empty and no arrow is still on its way.
bool runOver(bool allyHurt, int arrowsLeft, bool arrowInFlight);

// The best score only ever goes up.
inline int raisedBest(int stored, int score) {
    return score > stored ? score : stored;
}

}  // namespace endless
