#pragma once
// Holds the five shared sound sources of a level; the behaviours that play
// one find this by type at that moment.
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class SoundControl : public rb::Behaviour {
public:
    const char* typeName() const override { return "SoundControl"; }
    void reflect(rb::Fields& f) override;

    rb::Ref<rb::AudioSource> FruitSound;
    rb::Ref<rb::AudioSource> RagdollHitSound;
    rb::Ref<rb::AudioSource> ShootSound;
    rb::Ref<rb::AudioSource> ObjectHitSound;
    rb::Ref<rb::AudioSource> ExplosionSound;

    // Plays a source of the scene's sound holder; nothing when there is none.
    static void Play(rb::Ref<rb::AudioSource> SoundControl::*source);
};
