#pragma once
#include <memory>

#include "platform/audio/sound_library.h"

namespace rb {

// Synthesizes and registers the game's sound clips (44.1 kHz mono, seeded noise,
// so the same on every run).
void registerGameSounds(SoundLibrary& library);

// The background music of act 1..6: a few bars that loop seamlessly, named
// "MusicAct" + act. Made on first use (it takes longer than the sounds).
AudioClip actMusic(int act);

// The act's music from the shared sound library, made and kept the first time
// it is asked for: what the window and the page hand the music player.
std::shared_ptr<const AudioClip> sharedActMusic(int act);

}  // namespace rb
