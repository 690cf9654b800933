#pragma once
// Starts the level of a pressed level button while there are hearts, or asks
// the main menu for its no-hearts window; and hands over to the infinite
// mode through a loading screen.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class LevelScelection : public rb::Behaviour {
public:
    const char* typeName() const override { return "LevelScelection"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;

    rb::Ref<rb::GameObject> Loading;  // a loading screen (Loading behaviour)

    // `level` is the pressed button: named after its level's scene.
    void LoadLevel(rb::GameObject& level);
    void InfiniteModeButton();

private:
    bool bound_ = false;
};
