#pragma once
// Rewarded video ads. A caller asks for an ad of one reward kind and hands
// over its grant; once the player has earned the reward, the reward is
// reported and the grant runs with true, exactly once. When no ad can be
// shown, or the player closes it early, the grant never runs. Every show
// loads a fresh ad first; the returned step finishes once the show has
// started (or was skipped), not when the ad closes.
#include <array>
#include <functional>
#include <string>

#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/sdk/ad.h"

class RewardedADS : public rb::Behaviour {
public:
    enum class RewardGif { FourStars = 0, OneStar = 1, OneHealth = 2 };

    RewardedADS();
    const char* typeName() const override { return "RewardedADS"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;

    std::string _adUnitId;
    rb::AdHandle _rewardedAd;

    rb::Async ShowReward(RewardGif rewardGif, std::function<void(bool)> action);
    // Finishes once the load it starts has finished, well or not.
    rb::Async LoadRewardedAd();
    rb::Async NewShans();
    rb::Async ShowRewardedAd(RewardGif rewardGif, std::function<void(bool)> action);
    // One reward of each kind reported; the first of a kind is also
    // reported as such.
    static rb::Async RewardFourStars();
    static rb::Async RewardAddOneStars();
    static rb::Async RewardAddOneHealth();
};

constexpr auto enumNames(RewardedADS::RewardGif) {
    return std::array{"FourStars", "OneStar", "OneHealth"};
}
