/*
 * Binds the sound sources by name and plays one on request.
 */
#include "level/SoundControl.h"

#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void SoundControl::reflect(rb::Fields& f) {
    f("FruitSound", FruitSound);
    f("RagdollHitSound", RagdollHitSound);
    f("ShootSound", ShootSound);
    f("ObjectHitSound", ObjectHitSound);
    f("ExplosionSound", ExplosionSound);
}

// The caller names the source by member pointer, such as &SoundControl::ShootSound, and needs no
// reference to the holder.
void SoundControl::Play(rb::Ref<rb::AudioSource> SoundControl::*source) {
    SoundControl* sounds = rb::runtime().findObjectOfType<SoundControl>();
    if (!sounds) return;
    if (rb::AudioSource* s = (sounds->*source).get()) s->play();
}
