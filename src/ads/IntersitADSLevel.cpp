/*
 * Loads an interstitial ahead of time and decides shortly after each enable whether to show it.
 * Two flows meet in interstitialAd: the first frame initializes the SDK and loads the ad, with
 * NewShans loading again after a failure, while Pacing updates the stored counter and calls
 * ShowAd. ShowAd does not wait for a load; it uses whatever is held at that moment.
 */
#include "ads/IntersitADSLevel.h"

#include "ads/ad_units.h"
#include "ads/interstitial_load.h"
#include "analytics/QuizAnalytics.h"
#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/sdk/ads_sdk.h"

IntersitADSLevel::IntersitADSLevel() : _cheepUnitId(ad_units::interstitial()) {}

void IntersitADSLevel::reflect(rb::Fields& f) {
    f("_cheepUnitId", _cheepUnitId);
    f.operation("LoadInterstitialAd", [this] { LoadInterstitialAd(); });
    f.operation("NewShans", [this] { NewShans(); });
    f.operation("ShowAd", [this] { ShowAd(); });
}

void IntersitADSLevel::onFirstFrame() {
    rb::AdsSdk* sdk = rb::AdsSdk::current();
    if (!sdk) return;
    const rb::Ref<IntersitADSLevel> self(this);
    sdk->initialize([self] {
        if (IntersitADSLevel* me = self.get()) me->LoadInterstitialAd();
    });
}

void IntersitADSLevel::onEnabled() {
    Pacing();
}

void IntersitADSLevel::LoadInterstitialAd() {
    const rb::Ref<IntersitADSLevel> self(this);
    loadInterstitial(
        interstitialAd, _cheepUnitId,
        [self](rb::AdHandle ad) {
            if (IntersitADSLevel* me = self.get()) me->interstitialAd = std::move(ad);
        },
        [self] {
            if (IntersitADSLevel* me = self.get()) me->NewShans();
        });
}

// Retried every second for as long as the level lasts; a placement that went
// with its scene loads nothing more.
rb::Async IntersitADSLevel::NewShans() {
    co_await rb::WaitMs{1000};
    if (destroyed() || gameObject().destroyed()) co_return;
    LoadInterstitialAd();
}

// The wait is not cancelled with the object: the rule runs in whatever scene
// is active 100 ms after the enable.
rb::Async IntersitADSLevel::Pacing() {
    co_await rb::WaitMs{100};
    const std::string scene = sceneName();
    // Starting from 0, entering level A gives 1 and entering B gives 2, each with a ShowAd.
    // Replaying B gives 3 and another ShowAd; the next replay finds 3, resets to 0 and stops.
    if (keys::LastLevelName.get() != scene) {
        keys::LastLevelName.set(scene);
    } else if (keys::Interstitial_level.get() != 2) {
        keys::Interstitial_level.set(0);
        co_return;
    }
    keys::Interstitial_level.set(keys::Interstitial_level.get() + 1);
    ShowAd();
}

void IntersitADSLevel::ShowAd() {
    const std::string& scene = sceneName();
    // These levels are left out here and not in Pacing, so entering them still moves the counter.
    for (int n = 1; n <= 4; ++n)
        if (scene == scenes::level(n)) return;
    if (!showInterstitial(interstitialAd)) return;
    // The first ad shown sends both events; the stored flag keeps the first-time one from being
    // sent again.
    if (keys::IntersitADS.get() == 0) {
        keys::IntersitADS.set(1);
        QuizAnalytics::LogFirsIntersitADS();
    }
    QuizAnalytics::LogIntersitADS();
}
