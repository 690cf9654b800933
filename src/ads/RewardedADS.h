#pragma once
// Rewarded video ads. A caller asks for an ad of one reward kind and hands
// over its grant; once the player has earned the reward, the grant runs with
// true, exactly once. When no ad can be shown, or the player closes it early,
// the grant never runs. The returned step finishes once the show has started
// (or was skipped), not when the ad closes.
//
// This build has no ads: every request is written to the debug log and
// earns nothing.
#include <array>
#include <functional>
#include <string>

#include "platform/core/async.h"
#include "platform/core/behaviour.h"

class RewardedADS : public rb::Behaviour {
public:
    enum class RewardGif { FourStars = 0, OneStar = 1, OneHealth = 2 };

    const char* typeName() const override { return "RewardedADS"; }
    void reflect(rb::Fields& f) override;

    std::string _adUnitId;

    rb::Async ShowReward(RewardGif rewardGif, std::function<void(bool)> action);
};

constexpr auto enumNames(RewardedADS::RewardGif) {
    return std::array{"FourStars", "OneStar", "OneHealth"};
}
