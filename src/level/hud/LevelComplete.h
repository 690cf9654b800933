#pragma once
// The win screen: marks the level won, shows its name, rates the attempt
// (three stars, two after a restart that day), keeps the best rating, and
// pops the earned stars one at a time.
#include <vector>

#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/picture.h"
#include "platform/ui/text.h"

class LevelComplete : public rb::Behaviour {
public:
    const char* typeName() const override { return "LevelComplete"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    rb::Picture _winStar;
    // Left to right; a slot's first child shows while its star is not earned.
    std::vector<rb::Ref<rb::GameObject>> _objectsStars;
    rb::Ref<rb::Text> _levelName;
    bool _isAnimation = false;

    void OldLevelStars();
    void Stars();
    // Pops star i once no other star is popping.
    rb::Async ActiveStar(int i);
    void WinStarActive(int i);
};
