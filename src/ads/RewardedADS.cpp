/*
 * Takes a reward request through load, show and grant. ShowReward awaits a fresh load into
 * _rewardedAd, then ShowRewardedAd gives the SDK a callback that reports the reward and runs the
 * caller's action. LoadRewardedAd also runs on its own, from the first frame and from the NewShans
 * retry, and replaces the same handle each time.
 */
#include "ads/RewardedADS.h"

#include <optional>

#include "ads/ad_units.h"
#include "analytics/QuizAnalytics.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/sdk/ads_sdk.h"

namespace {

// The first reward of a kind is reported as such, once per device.
void report(const IntKey& firstFlag, const std::string& name) {
    // A first reward sends two events, the first-time one and then the ordinary one; later rewards
    // send only the ordinary one.
    if (firstFlag.get() == 0) {
        firstFlag.set(1);
        QuizAnalytics::LogFirstRewardADS(name);
    }
    QuizAnalytics::LogRewardADS(name);
}

}  // namespace

RewardedADS::RewardedADS() : _adUnitId(ad_units::rewarded()) {}

void RewardedADS::reflect(rb::Fields& f) {
    f("_adUnitId", _adUnitId);
    f.operation("LoadRewardedAd", [this] { LoadRewardedAd(); });
}

void RewardedADS::onFirstFrame() {
    rb::AdsSdk* sdk = rb::AdsSdk::current();
    if (!sdk) return;
    const rb::Ref<RewardedADS> self(this);
    sdk->initialize([self] {
        if (RewardedADS* me = self.get()) me->LoadRewardedAd();
    });
}

// Each step is started as a statement of its own and then awaited: GCC 12
// destroys the arguments of a coroutine called inside a co_await twice.
rb::Async RewardedADS::ShowReward(RewardGif rewardGif, std::function<void(bool)> action) {
    // The load also finishes when it fails. ShowRewardedAd then finds nothing to show and returns
    // without running the action, so failure needs no branch here.
    co_await LoadRewardedAd();
    const rb::Async shown = ShowRewardedAd(rewardGif, std::move(action));
    co_await shown;
}

rb::Async RewardedADS::LoadRewardedAd() {
    rb::AdsSdk* sdk = rb::AdsSdk::current();
    if (_rewardedAd) {
        if (sdk) sdk->destroy(_rewardedAd);
        _rewardedAd.reset();
    }
    rb::runtime().log().write("Loading the rewarded ad.");
    if (!sdk) co_return;
    // The callback holds a copy and completes it on success, on failure and when the component is
    // gone. A path that skipped this would leave ShowReward waiting for good.
    rb::Task<bool> finished;
    const rb::Ref<RewardedADS> self(this);
    sdk->load(rb::AdFormat::Rewarded, _adUnitId, rb::AdRequest{},
              [self, finished](rb::AdHandle ad, std::optional<rb::AdError> error) mutable {
                  rb::Log& log = rb::runtime().log();
                  RewardedADS* me = self.get();
                  if (!ad || error) {
                      log.error("Rewarded ad failed to load an ad with error : " +
                                (error ? error->text() : std::string("no ad")));
                      // The retry waits its second on its own, so finished completes right away
                      // and the caller is not held until a later load succeeds.
                      if (me) me->NewShans();
                  } else if (me) {
                      // The SDK is looked up again instead of being captured, and the response
                      // text is read before ad is moved away.
                      rb::AdsSdk* now = rb::AdsSdk::current();
                      log.write("Rewarded ad loaded with response : " +
                                (now ? now->responseInfo(ad) : std::string()));
                      me->_rewardedAd = std::move(ad);
                  }
                  finished.complete(true);
              });
    co_await finished;
}

// Retried every second for as long as the scene lasts; a placement that went
// with its scene loads nothing more.
rb::Async RewardedADS::NewShans() {
    co_await rb::WaitMs{1000};
    if (destroyed() || gameObject().destroyed()) co_return;
    LoadRewardedAd();
}

rb::Async RewardedADS::ShowRewardedAd(RewardGif rewardGif, std::function<void(bool)> action) {
    rb::AdsSdk* sdk = rb::AdsSdk::current();
    if (!sdk || !_rewardedAd || !sdk->canShow(_rewardedAd)) co_return;
    // The callback captures no this and calls only static reward methods, so the grant does not
    // depend on this component still being there.
    sdk->show(_rewardedAd, [rewardGif, action = std::move(action)] {
        switch (rewardGif) {
            case RewardGif::OneHealth:
                RewardAddOneHealth();
                break;
            case RewardGif::OneStar:
                RewardAddOneStars();
                break;
            case RewardGif::FourStars:
                RewardFourStars();
                break;
        }
        // Calling an empty std::function would throw, so a caller may pass none.
        if (action) action(true);
    });
    co_return;
}

rb::Async RewardedADS::RewardFourStars() {
    // The name becomes the end of the event, here ads_rew_stars. Each kind has its own flag, so
    // each has its own first time.
    report(keys::FirstRewardFourStars, "stars");
    co_return;
}

rb::Async RewardedADS::RewardAddOneStars() {
    report(keys::FirstRewardOneStar, "mainmenu");
    co_return;
}

rb::Async RewardedADS::RewardAddOneHealth() {
    report(keys::FirstRewardOneHealth, "addheart");
    co_return;
}
