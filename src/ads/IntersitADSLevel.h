#pragma once
// The level interstitial, paced by a counter in the store: entering a new
// level counts 1; the same level again counts on while the counter is 2 and
// resets it otherwise; each count shows an ad (never in the first four
// levels) and reports it. A failed load is retried every second.
#include <string>

#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/sdk/ad.h"

class IntersitADSLevel : public rb::Behaviour {
public:
    IntersitADSLevel();
    const char* typeName() const override { return "IntersitADSLevel"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onEnabled() override;

    std::string _cheepUnitId;
    rb::AdHandle interstitialAd;

    void LoadInterstitialAd();
    rb::Async NewShans();
    void ShowAd();

private:
    rb::Async Pacing();
};
