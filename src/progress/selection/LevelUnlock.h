#pragma once
// A level button's lock. The button is named after its level's scene; it is
// open when the level before it has been won, when it has been won itself,
// or for the first level. Its child 0 shows its stars, child 1 its lock, and
// a last child named "Name" its number.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class LevelUnlock : public rb::Behaviour {
public:
    const char* typeName() const override { return "LevelUnlock"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;

    rb::Ref<rb::GameObject> PreviousLevel;  // the button itself, once evaluated
    rb::Ref<rb::GameObject> lockImage;      // default: child 1
    rb::Ref<rb::GameObject> _stars;         // default: child 0

    void EnabledButton(bool isEnable);

    // Whether level N's button opens: the level before it is won, or N is won
    // or the first level. Levels still being built are stepped over, so the
    // nearest built level before N counts as the one before it.
    static bool IsOpen(int level);
};
