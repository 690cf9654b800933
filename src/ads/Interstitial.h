#pragma once
// The main menu's interstitial, shown once after the player has left a level
// through Home (which raises the "Interstitial" request). The first instance
// becomes the shared one and survives scene loads; later ones live with
// their scene. Each loads an ad when it is enabled; ShowAd is invoked by the
// scene once the menu is shown.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/sdk/ad.h"

class Interstitial : public rb::Behaviour {
public:
    Interstitial();
    const char* typeName() const override { return "Interstitial"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onEnabled() override;
    void onDestroyed() override;

    std::string _cheepUnitId;
    rb::AdHandle interstitialAd;
    static rb::Ref<Interstitial> _instance;
    static Interstitial* Instance() { return _instance.get(); }

    void LoadInterstitialAd();
    void ShowAd();
};
