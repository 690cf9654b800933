/*
 * Picks a clip from the name of the object struck and plays it once, remembering that object so
 * that repeated contacts with it stay silent.
 */
#include "projectiles/ImpactSound.h"

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision2d.h"

void ImpactSound::reflect(rb::Fields& f) {
    f("source", source);
    f("wallSound", wallSound);
    f("woodSound", woodSound);
    f("groundSound", groundSound);
    f("stoneSound", stoneSound);
    f("groundName", groundName);
    f("lastSound", lastSound);
}

std::string ImpactSound::SoundFor(const std::string& name) const {
    if (tags::named(name, tags::Wood)) return woodSound;
    if (tags::named(name, tags::Stone)) return stoneSound;
    // The first match wins, so wood and stone go before ground; an empty groundName skips this
    // test.
    if (!groundName.empty() && tags::named(name, groundName)) return groundSound;
    if (tags::named(name, tags::Platform) || tags::named(name, tags::Wall)) return wallSound;
    return {};
}

void ImpactSound::onCollision(const rb::Collision2D& collision) {
    rb::GameObject* other = collision.gameObject();
    if (!other || other == lastOther_.get()) return;
    // Remembered even when no clip fits; touching A, B, then A again sounds A twice.
    lastOther_.reset(other);
    const std::string clip = SoundFor(other->name());
    if (clip.empty()) return;
    lastSound = clip;
    if (rb::AudioSource* s = source.get()) s->playOneShot(clip);
}
