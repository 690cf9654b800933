#pragma once
// The load both interstitial placements make: any held ad destroyed, a fresh
// request with the targeting keyword, and the fixed log texts. The callbacks
// run on the main thread (the SDK hands them over): `loaded` gets the ad to
// hold, `failed` runs once the error is logged.
#include <functional>
#include <string>

#include "platform/sdk/ad.h"

void loadInterstitial(rb::AdHandle& held, const std::string& unitId,
                      std::function<void(rb::AdHandle ad)> loaded, std::function<void()> failed);

// "Showing interstitial ad." and the show, or "Interstitial ad is not ready
// yet." as an error. True when it showed.
bool showInterstitial(const rb::AdHandle& held);
