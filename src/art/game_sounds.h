#pragma once
#include "platform/audio/sound_library.h"

namespace rb {

// Synthesizes and registers the game's sound clips (44.1 kHz mono, seeded noise,
// so the same on every run).
void registerGameSounds(SoundLibrary& library);

}  // namespace rb
