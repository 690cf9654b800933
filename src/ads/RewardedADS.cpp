#include "ads/RewardedADS.h"

#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void RewardedADS::reflect(rb::Fields& f) {
    f("_adUnitId", _adUnitId);
}

rb::Async RewardedADS::ShowReward(RewardGif rewardGif, std::function<void(bool)>) {
    rb::runtime().log().write("RewardedADS: no rewarded ad in this build (" +
                              std::string(enumNames(rewardGif)[static_cast<int>(rewardGif)]) + ")");
    co_return;
}
