/*
 * Does the loading and showing for both interstitial placements, which keep the handle themselves.
 * A load releases the held ad and sends a request, whose answer goes to loaded or, if one was
 * given, to failed. A show goes ahead only when the SDK says the ad can be shown.
 */
#include "ads/interstitial_load.h"

#include "ads/ad_units.h"
#include "platform/core/runtime.h"
#include "platform/sdk/ads_sdk.h"

void loadInterstitial(rb::AdHandle& held, const std::string& unitId,
                      std::function<void(rb::AdHandle ad)> loaded, std::function<void()> failed) {
    rb::AdsSdk* sdk = rb::AdsSdk::current();
    // held is used only before the request goes out. The new ad comes back through loaded, because
    // the owner of the reference may be gone by then.
    if (held) {
        if (sdk) sdk->destroy(held);
        held.reset();
    }
    rb::runtime().log().write("Loading the interstitial ad.");
    // Without an SDK neither callback runs, so no retry starts either.
    if (!sdk) return;
    rb::AdRequest request;
    request.keywords.push_back(ad_units::targetingKeyword());
    sdk->load(rb::AdFormat::Interstitial, unitId, request,
              [loaded = std::move(loaded), failed = std::move(failed)](
                  rb::AdHandle ad, std::optional<rb::AdError> error) {
                  rb::Log& log = rb::runtime().log();
                  if (!ad || error) {
                      log.error("interstitial ad failed to load an ad with error : " +
                                (error ? error->text() : std::string("no ad")));
                      // Only failed may be empty; loaded is called unchecked and must be given.
                      if (failed) failed();
                      return;
                  }
                  rb::AdsSdk* now = rb::AdsSdk::current();
                  log.write("Interstitial ad loaded with response : " +
                            (now ? now->responseInfo(ad) : std::string()));
                  loaded(std::move(ad));
              });
}

bool showInterstitial(const rb::AdHandle& held) {
    rb::AdsSdk* sdk = rb::AdsSdk::current();
    if (sdk && held && sdk->canShow(held)) {
        rb::runtime().log().write("Showing interstitial ad.");
        sdk->show(held);
        return true;
    }
    rb::runtime().log().error("Interstitial ad is not ready yet.");
    return false;
}
