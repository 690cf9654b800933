#pragma once
// The banner along the bottom of the screen, in every scene but the main
// menu; each placement reports whether it asked for one.
#include "platform/core/behaviour.h"
#include "platform/sdk/ad.h"

class BannerADS : public rb::Behaviour {
public:
    const char* typeName() const override { return "BannerADS"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onEnabled() override;
    void onUpdate() override;
    void onDestroyed() override;

    rb::AdHandle _bannerView;
    // The immediate-mode interface's label style, set on every interface pass.
    int labelFontSize = 0;

    void RequestBanner();
    void OnBannerAdLoadFailed(const rb::AdError& error);

private:
    void DestroyBanner();
};
