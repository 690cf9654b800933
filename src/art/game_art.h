#pragma once
// The game's pictures and sounds, made once: read from the cache on disk
// when it holds this build's painting, else painted and synthesized (in
// parallel) and written there for the next launch.
#include <string>

#include "platform/audio/sound_library.h"
#include "platform/render/picture_library.h"

namespace rb {

// `cacheDir` empty: no cache, everything is painted.
void installGameArt(PictureLibrary& pictures, SoundLibrary& sounds, const std::string& cacheDir);

}  // namespace rb
