#pragma once
// The win screen's offer of a fourth star for a rewarded ad. When enabled it
// slides its button in with a bow, then sweeps a light over it every 6.1 s.
// Once the reward is earned it lights the standard stars the level had not
// earned, one at a time, then the fourth, hides the button and stores 4 as
// the level's stars. A level with four stars shows its fourth again, free.
//
// The object tree: each star image's grandparent holds, at child 3, the
// container of lit stars; the button's child 1 is the bow, child 2 the light.
#include <vector>

#include "ads/RewardedADS.h"
#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/picture.h"
#include "platform/ui/ui_image.h"

class FourStarsADS : public rb::Behaviour {
public:
    const char* typeName() const override { return "FourStarsADS"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    rb::Ref<RewardedADS> _rewardedADS;
    rb::Ref<rb::GameObject> _ADSObject;                // the reward button
    std::vector<rb::Ref<rb::UIImage>> _standartStars;  // the three stars, first to third
    rb::Ref<rb::UIImage> _star;                        // the fourth
    rb::Picture _activeStar;                           // a lit star

    bool _isAnimation = false;
    rb::Ref<rb::GameObject> _light;
    rb::Ref<rb::GameObject> _bow;
    rb::Vec3 _startLightPosition;
    rb::Vec3 _startADSPosition;
    rb::Vec3 _startBowPosition;

    rb::Async RewardedGifADS();
    void AddFourStar(bool isAdd);
    void AddFourStar(float timer);
    rb::Async ActiveStandarStar(int number);
    rb::Routine ActiveStar(float timer);
    rb::Routine Animation();
};
