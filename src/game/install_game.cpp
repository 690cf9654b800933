/*
 * Sets up the engine for the game: shared registries are filled once per process, while layer
 * contacts are set on each physics world.
 */
#include "game/install_game.h"

#include <string>

#include "art/art_cache.h"
#include "art/game_art.h"
#include "game/game_layers.h"
#include "game/game_registry.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/component_types.h"
#include "platform/render/picture_library.h"
#include "platform/ui/button.h"

namespace {

void registerOnce() {
    registerGameBehaviours(rb::ComponentTypes::shared(), rb::AssetTypes::shared());
    defineGameLayerNames();
    // Content names its pictures and sounds; painted once, then read from the cache.
    rb::installGameArt(rb::PictureLibrary::shared(), rb::SoundLibrary::shared(),
                       rb::art::ArtCache::defaultDir());
    // The clip is looked up at each call, so a name the library lacks plays nothing.
    rb::Button::setSoundPlayer([](const std::string& name) {
        if (const auto clip = rb::SoundLibrary::shared().find(name))
            rb::AudioSource::output().play(*clip, 1);
    });
}

}  // namespace

void installGame(rb::PhysicsWorld& physics) {
    // A local static's initializer runs on the first call only; the comma operator supplies the
    // bool it stores.
    static const bool registered = (registerOnce(), true);
    (void)registered;
    // Kept outside the static because contacts belong to the world passed in.
    defineGameLayerTouches(physics);
}
