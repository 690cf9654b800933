#pragma once
// The sound an arrow makes where it lands: a knock in walls and platforms, a
// hollow one in wood, a thud in the ground, a clink off stone. The arrow's
// own rules sound for enemies, allies and fruit; this adds the rest. One
// sound per thing it meets, however many contacts that makes.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class ImpactSound : public rb::Behaviour {
public:
    const char* typeName() const override { return "ImpactSound"; }
    void reflect(rb::Fields& f) override;
    void onCollision(const rb::Collision2D& collision) override;

    rb::Ref<rb::AudioSource> source;
    std::string wallSound = "ArrowWallSound";
    std::string woodSound = "ArrowWoodSound";
    std::string groundSound = "ArrowGroundSound";
    std::string stoneSound = "ArrowStoneSound";
    std::string groundName = "Ground";  // the word that marks the level's ground
    std::string lastSound;              // the clip it played last

    // The clip for a contact with an object of that name; empty for none.
    std::string SoundFor(const std::string& name) const;

private:
    rb::Ref<rb::GameObject> lastOther_;
};
