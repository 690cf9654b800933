#pragma once
// The game's painted pictures and synthesized sounds in one file, so that a
// launch reads them instead of painting them again. The file is named after a
// key of the painting code and the build that compiled it, so a change to
// either makes a new file; inside, the index and every picture and sound carry
// a checksum, and anything that does not add up is painted anew, never used.
//
//   header   magic, format, key, counts, index size and checksum
//   index    per picture: name, size, pixels per unit, pivot, borders, where
//            its pixels are and their checksum; per sound: name, sample rate,
//            where its samples are and their checksum
//   data     the pixels (RGBA) and samples (float), one after another
#include <string>

#include "platform/audio/sound_library.h"
#include "platform/render/picture_library.h"

namespace rb::art {

class ArtCache {
public:
    // The key of this build's painting: the painting code's fingerprint, the
    // compiler and its settings.
    static const std::string& key();
    // "art-" and a short hash of the key, ".bin".
    static std::string fileName();
    // $XDG_CACHE_HOME/ravelbrook, else $HOME/.cache/ravelbrook; empty when
    // neither is set.
    static std::string defaultDir();

    // Registers every sound and picture of the file, the pictures' pixels to
    // be read when first needed. False, with nothing registered, when the
    // file is missing, made for another key, or damaged in its index or its
    // sounds. A picture found damaged later is painted anew (all of them, once).
    static bool load(const std::string& path, PictureLibrary& pictures, SoundLibrary& sounds);
    // Writes every picture (pixels in memory) and sound, replacing the file in
    // one step so that a reader sees the old file or the new one; false when
    // it cannot.
    static bool save(const std::string& path, const PictureLibrary& pictures,
                     const SoundLibrary& sounds);
};

}  // namespace rb::art
