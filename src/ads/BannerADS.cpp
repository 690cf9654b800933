/*
 * Ties one banner to the life of its component. Outside the main menu the first frame initializes
 * the ads SDK, and its callback requests the banner; a request drops the held banner, creates
 * another, attaches the failure handler and starts the load. Destroying the component releases the
 * banner.
 */
#include "ads/BannerADS.h"

#include "ads/ad_units.h"
#include "analytics/QuizAnalytics.h"
#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/sdk/ads_sdk.h"

void BannerADS::reflect(rb::Fields& f) {
    f("labelFontSize", labelFontSize);
    f.operation("RequestBanner", [this] { RequestBanner(); });
}

void BannerADS::onFirstFrame() {
    if (sceneName() == scenes::MainMenu) {
        QuizAnalytics::LogInBanner(false);
        return;
    }
    if (rb::AdsSdk* sdk = rb::AdsSdk::current()) {
        // The SDK may call back after this component is gone, so the callback keeps a Ref and
        // checks it before use.
        const rb::Ref<BannerADS> self(this);
        sdk->initialize([self] {
            if (BannerADS* me = self.get()) me->RequestBanner();
        });
    }
    QuizAnalytics::LogInBanner(true);
}

void BannerADS::onEnabled() {
    if (sceneName() != scenes::MainMenu) return;
    DestroyBanner();
    QuizAnalytics::LogInBanner(false);
}

void BannerADS::onUpdate() {
    labelFontSize = 60;
}

// The banner goes with its scene, so the main menu never shows one left
// over from a level.
void BannerADS::onDestroyed() {
    DestroyBanner();
}

void BannerADS::DestroyBanner() {
    if (!_bannerView) return;
    if (rb::AdsSdk* sdk = rb::AdsSdk::current()) sdk->destroy(_bannerView);
    _bannerView.reset();
}

void BannerADS::RequestBanner() {
    rb::AdsSdk* sdk = rb::AdsSdk::current();
    if (!sdk) return;
    // Without this a second request would overwrite the handle, and the earlier banner could no
    // longer be destroyed from here.
    DestroyBanner();
    _bannerView = sdk->createBanner(ad_units::banner(), rb::AdSize::fullWidthAdaptive(),
                                    rb::AdPosition::Bottom);
    const rb::Ref<BannerADS> self(this);
    // Attached before loadBanner, so that even an immediate failure finds its handler.
    sdk->setLoadFailedHandler(_bannerView, [self](rb::AdError error) {
        if (BannerADS* me = self.get()) me->OnBannerAdLoadFailed(error);
    });
    sdk->loadBanner(_bannerView, rb::AdRequest{});
}

void BannerADS::OnBannerAdLoadFailed(const rb::AdError& error) {
    rb::runtime().log().error("Banner view failed to load an ad with error : " + error.text());
}
