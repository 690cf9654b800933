#pragma once
// One node of the star track: a few star slots that fill with the stars the
// player has earned. Node n holds stars 3n - 2 onwards. Stars earned since
// the player last looked wait to be placed; the use-stars button places
// them, popping the node's slots one after another.
//
// The latest level is the one before the first unstarred level from 2 on;
// its stars count as the new ones. When it changes, its stars go back to
// waiting.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/picture.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"

class MetaLevelst : public rb::Behaviour {
public:
    const char* typeName() const override { return "MetaLevelst"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onDisabled() override;
    void onPhysicsStep() override;

    rb::Ref<rb::Button> _useStarsButton;
    int _oneLevelNumber = 1;  // node number n, from 1
    rb::Picture _openStar;    // a placed star
    std::vector<rb::Ref<rb::UIImage>> _stars;
    bool isActive = true;  // false while the node's stars pop

    void UseStars(bool isNewStars);
    rb::Routine StarAnimation(int openStars, int newStars);
    int SumStars(int minLevel);

    // The latest level L and its stars; L is 0 when every level from 2 on has stars.
    struct Latest {
        int level = 0;
        int newStars = 0;
    };
    static Latest LatestLevel();

private:
    void Place(int slot);
    int Slots() const { return static_cast<int>(_stars.size()); }
    rb::Sequence pop_;  // the slot tween under way
};
