#pragma once
// A hash of the running game's whole state: every object of the active scene
// (name, active flag, local transform, body pose and velocity), the store and
// the game time. Two runs that did the same thing end with the same hash.
#include <cstdint>

namespace rb {

class Runtime;

std::uint64_t worldHash(Runtime& runtime);

}  // namespace rb
