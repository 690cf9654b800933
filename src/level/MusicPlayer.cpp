/*
 * Chooses the loop for the act of the active scene and hands it to the shared audio output. The
 * loop is stopped instead when music is off, the scene has no act or no maker is set.
 */
#include "level/MusicPlayer.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/audio/audio_source.h"
#include "platform/core/fields.h"

namespace {

MusicPlayer::Maker& maker() {
    static MusicPlayer::Maker m;
    return m;
}

// Level N is in act (N - 1) / 10 + 1; other scenes have no act music.
int actOfScene() {
    const int n = buildIndex();
    return n >= 1 && n <= 60 ? (n - 1) / 10 + 1 : 0;
}

}  // namespace

void MusicPlayer::reflect(rb::Fields& f) {
    f("volume", volume);
}

void MusicPlayer::setMaker(Maker m) {
    maker() = std::move(m);
}

bool MusicPlayer::On() {
    return keys::Music.get() != 0;
}

void MusicPlayer::SetOn(bool on) {
    // Only stores the choice; what is playing changes at the next Refresh.
    keys::Music.set(on ? 1 : 0);
}

void MusicPlayer::Refresh() {
    rb::AudioOutput& out = rb::AudioSource::output();
    const int act = actOfScene();
    if (!On() || act == 0 || !maker()) {
        out.stopLoop();
        return;
    }
    if (const auto clip = maker()(act)) out.playLoop(*clip, volume);
}
