#include "art/game_art.h"

#include "art/art_cache.h"
#include "art/game_pictures.h"
#include "art/game_sounds.h"
#include "art/side_by_side.h"

namespace rb {

void installGameArt(PictureLibrary& pictures, SoundLibrary& sounds, const std::string& cacheDir) {
    const std::string path = cacheDir.empty() ? "" : cacheDir + "/" + art::ArtCache::fileName();
    if (!path.empty() && art::ArtCache::load(path, pictures, sounds)) return;
    art::sideBySide(2, [&](size_t i) {
        if (i == 0)
            registerGameSounds(sounds);
        else
            registerGamePictures(pictures);
    });
    // Read back from the file just written, the pictures' pixels leave memory
    // until they are drawn, as at every later launch.
    if (!path.empty() && art::ArtCache::save(path, pictures, sounds))
        art::ArtCache::load(path, pictures, sounds);
}

}  // namespace rb
